/*
 * Tests for the interview steps of a project: criteria entry under the "Continuer" and "Fin
 * Saisie" buttons, actor identification, reading and storing a class in the rank dialog, and the
 * rank screen check. Each case builds a fresh store with newProject, fills criteria through store,
 * which must succeed, and compares the French text of each message word for word. Refusals are
 * checked by taking a criteriaState snapshot before and after and requiring the two to match.
 * checkCriterion is run before enterCriterion on the same fields, so the check alone gives the
 * same message and changes nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/interview.hpp"
#include "french.hpp"
#include "core/layout.hpp"

using namespace kardo;

namespace {

// The three fields of criteria entry as typed; the tests write them as
// Windows-1252 bytes.
CriterionFields typedFields(std::string_view title, std::string_view code, std::string_view number)
{
    // Aggregate initialisation in title, code, number order; the two UTF-8 typed texts that
    // CriterionFields can also take, as the SingleLineFields tests pass them, stay at their
    // defaults here.
    return {Cp1252View(title), Cp1252View(code), Cp1252View(number)};
}

// Called once per table row and per button, so a criterion stored in one run never reaches the
// next.
std::unique_ptr<ProjectStore> newProject()
{
    auto s = std::make_unique<ProjectStore>();
    s->resetForNewProject();
    return s;
}

// What criteria entry may change: every slot, the count and the cursor.
std::vector<std::string> criteriaState(const ProjectStore& s)
{
    // One string per slot, 1 through kCriteriaSlots, joining the list line and the raw title
    // bytes. The count and the cursor follow, so a failed comparison of two snapshots shows which
    // part moved.
    std::vector<std::string> v;
    for (int t = 1; t <= kCriteriaSlots; ++t)
        v.push_back(criteriaListLine(s.criteria[t]) + "#" + std::string(s.criteria[t].title.bytes()));
    v.push_back("count " + decimal(s.criteriaCount));
    v.push_back("cursor " + decimal(s.cursor.currentActor) + " " + decimal(s.cursor.currentIteration) + " " +
                decimal(s.cursor.currentVariant));
    return v;
}

// ASSERT_TRUE inside a void helper leaves only the helper, so the calling test goes on after a
// failed store. The French refusal is printed to say why.
void store(ProjectStore& s, const char* number, const char* title = "Titre", const char* code = "C")
{
    const auto out = enterCriterion(s, CriteriaButton::Continue, typedFields(title, code, number));
    ASSERT_TRUE(out.accepted()) << number << ": " << french(out.message);
}

// Every row runs under both buttons on a store that already holds criterion 1. So "1", "01" and "
// 1" are duplicates, and "2" completes the numbering 1..2. Worked row "9": "Continuer" stores it
// in slot 9. "Fin Saisie" refuses it because the count would be 2, the numbers must run 1 to 2,
// and 2 is missing. Some texts differ by button, such as the code message with its trailing blank
// under "Fin Saisie".
TEST(CriteriaEntry, ChecksAndMessagesOfBothButtons)
{
    const char* title = "Remplir la case 'Intitulé du critère'";
    const char* number = "Remplir la case 'Numéro du critère'";
    const char* notPermitted = "Ce carácter n'est pas permis comme numéro";
    const char* range = "Le numéro doit être 1,...,49";
    const char* barTitle = "Le caractère '|' n'est pas permis dans l'intitulé du critère";
    const char* barCode = "Le caractère '|' n'est pas permis dans le code du critère";
    const struct {
        const char* title;
        const char* code;
        const char* number;
        const char* continueMessage;  // "" = accepted
        // "" here too means accepted, with the list then ended.
        const char* finishMessage;
    } cases[] = {
        {"", "C", "2", title, title},
        {"   ", "C", "2", title, title},
        // Empty fields end the list with the criteria stored: one is too few.
        {"", "", "", title, "Nombre de critères insuffisant : un projet compte au moins deux critères"},
        {"T", "", "2", "Remplir la case 'Code du critère'", "Remplir la case 'Code du critère '"},
        {"T", "  ", "2", "Remplir la case 'Code du critère'", "Remplir la case 'Code du critère '"},
        {"T", "C", "", number, number},
        {"T", "C", "  ", number, notPermitted},
        // The bar comes after the emptiness checks and before the number.
        {"", "C|", "2", title, title},
        {"T|", "C", "", number, number},
        {"T|x", "C", "2", barTitle, barTitle},
        {"T|x", "C", "x", barTitle, barTitle},
        {"T", "C|", "2", barCode, barCode},
        {"T", "C", "2 ", notPermitted, notPermitted},
        {"T", "C", "x", notPermitted, notPermitted},
        {"T", "C", "+", notPermitted, notPermitted},
        {"T", "C", "$", notPermitted, notPermitted},
        {"T", "C", "2.", notPermitted, notPermitted},
        {"T", "C", "0", range, range},
        {"T", "C", "50", range, range},
        {"T", "C", "-1", range, range},
        {"T", "C", "$0", range, range},
        // Longer than the field allows: it could not be kept as typed.
        {"T", "C", "002", notPermitted, notPermitted},
        {"T", "C", "1", "Ce numéro est déjà dans les archives", "Ce numéro de critère est déjà dans les archives"},
        {"T", "C", "01", "Ce numéro est déjà dans les archives", "Ce numéro de critère est déjà dans les archives"},
        {"T", "C", " 1", "Ce numéro est déjà dans les archives", "Ce numéro de critère est déjà dans les archives"},
        // Only "Fin Saisie" asks for the numbers 1..n.
        {"T", "C", "9", "",
         "Numérotation incomplète : il manque le critère numéro 2 (les critères doivent être numérotés de 1 à 2)"},
        {"T", "C", "2", "", ""},
        {"T", "C", "$2", "", ""},
        {"T", "C", "+2", "", ""},
    };
    for (const auto& c : cases) {
        for (const CriteriaButton button : {CriteriaButton::Continue, CriteriaButton::Finish}) {
            const bool finish = button == CriteriaButton::Finish;
            const std::string expected = finish ? c.finishMessage : c.continueMessage;
            auto s = newProject();
            store(*s, "1");
            // Snapshot taken after criterion 1 is stored, so the checks below compare against a
            // one-criterion store.
            const auto before = criteriaState(*s);

            SCOPED_TRACE(std::string(finish ? "Fin Saisie " : "Continuer ") + "[" + c.title + "|" + c.code + "|" +
                         c.number + "]");
            // The check alone must give the message and leave the store exactly as it was.
            EXPECT_EQ(french(checkCriterion(*s, button, typedFields(c.title, c.code, c.number))), expected);
            EXPECT_EQ(criteriaState(*s), before);
            const auto out = enterCriterion(*s, button, typedFields(c.title, c.code, c.number));
            EXPECT_EQ(french(out.message), expected);
            // Any message means refusal: nothing stored, the list not ended, the snapshot
            // unchanged.
            if (!expected.empty()) {
                EXPECT_FALSE(out.stored);
                EXPECT_FALSE(out.finished);
                EXPECT_EQ(criteriaState(*s), before);
                continue;
            }
            EXPECT_TRUE(out.stored);
            EXPECT_EQ(out.finished, finish);
            EXPECT_EQ(s->criteriaCount, 2);
            // Apart from row "9", every accepted row types number 2 in some spelling ("2", "$2",
            // "+2"). All land in slot 2, with the number bytes kept as typed.
            const int v = c.number[0] == '9' ? 9 : 2;
            EXPECT_EQ(out.slot, v);
            EXPECT_EQ(s->criteria[v].number.bytes(), c.number);
        }
    }
}

TEST(CriteriaEntry, StoresInTheSlotOfTheNumberAsTyped)
{
    // Each spelling picks slot 7, while the number field keeps the bytes as typed.
    for (const char* typed : {"7", "07", "$7", " 7"}) {
        auto s = newProject();
        // "Co\xFBts d'implantation " is 21 Windows-1252 bytes, because \xFB is one byte; 79 more
        // make 100. Only the first 80 are kept as the title.
        const std::string longTitle = "Co\xFBts d'implantation " + std::string(79, 'x');  // 100 characters
        const auto out = enterCriterion(*s, CriteriaButton::Continue, typedFields(longTitle, "Cti", typed));
        ASSERT_TRUE(out.accepted()) << typed;
        EXPECT_EQ(out.slot, 7);
        EXPECT_EQ(s->criteria[7].number.bytes(), typed);
        EXPECT_EQ(s->criteria[7].code.bytes(), "Cti");
        EXPECT_EQ(s->criteria[7].title.bytes(), longTitle.substr(0, 80));
        // The list line is the typed number, " - (", the code, ") " and the kept title.
        EXPECT_EQ(out.listLine, std::string(typed) + " - (Cti) " + longTitle.substr(0, 80));
        EXPECT_EQ(s->criteriaCount, 1);
        EXPECT_FALSE(out.finished);
    }
}

// With no criterion stored, the field checks still come first (the empty title is named). Then the
// count check gives the short text. The longer text with its explanation appears when the fields
// are empty, as EmptyFieldsEndTheListWithTheCriteriaStored shows.
TEST(CriteriaEntry, FinishOnTheFirstCriterionIsRefusedAfterTheFieldChecks)
{
    auto s = newProject();
    EXPECT_EQ(french(enterCriterion(*s, CriteriaButton::Finish, typedFields("", "C", "1")).message),
              "Remplir la case 'Intitulé du critère'");
    EXPECT_EQ(french(enterCriterion(*s, CriteriaButton::Finish, typedFields("T", "C", "1")).message), "Nombre de critères insuffisant");
    // The count check comes before the numbering check.
    EXPECT_EQ(french(enterCriterion(*s, CriteriaButton::Finish, typedFields("T", "C", "2")).message), "Nombre de critères insuffisant");
    // None of the three refusals stored anything.
    EXPECT_EQ(s->criteriaCount, 0);
    EXPECT_FALSE(s->criteria[1].occupied());
    // The fields still hold the criterion; "Continuer" stores it.
    EXPECT_TRUE(enterCriterion(*s, CriteriaButton::Continue, typedFields("T", "C", "1")).stored);
}

TEST(CriteriaEntry, FinishNeedsTheNumbersOneToN)
{
    auto s = newProject();
    // A non-zero cursor, so finishing can be seen to reset all three parts to 0.
    s->cursor = {4, 5, 6};
    store(*s, "3", "Trois");
    store(*s, "1", "Un");
    store(*s, "5", "Cinq");
    const auto before = criteriaState(*s);

    // 3, 1 and 5 are stored and 2 is in the fields, so the count would be 4. The numbers must run
    // 1 to 4, and 4 is missing: refused, store unchanged.
    auto out = enterCriterion(*s, CriteriaButton::Finish, typedFields("Deux", "D", "2"));
    EXPECT_EQ(french(out.message),
              "Numérotation incomplète : il manque le critère numéro 4 (les critères doivent être numérotés de 1 à 4)");
    EXPECT_EQ(criteriaState(*s), before);

    store(*s, "4", "Quatre");
    // "02" fills slot 2, giving 1..5 with five criteria, so the list ends with the typed criterion
    // stored.
    out = enterCriterion(*s, CriteriaButton::Finish, typedFields("Deux", "D", "02"));
    ASSERT_TRUE(out.accepted()) << french(out.message);
    EXPECT_TRUE(out.stored);
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(s->criteriaCount, 5);
    EXPECT_EQ(s->cursor.currentActor, 0);
    EXPECT_EQ(s->cursor.currentIteration, 0);
    EXPECT_EQ(s->cursor.currentVariant, 0);
    // The rank table goes by slot, whatever the order of entry.
    ASSERT_EQ(out.rankTableLines.size(), 5u);
    // Lines follow slot order: index 1 is slot 2, written with its number as typed, then "(D)",
    // the title and dot padding; index 4 is slot 5.
    EXPECT_EQ(out.rankTableLines[0], rankTableLine(s->criteria[1]));
    EXPECT_EQ(out.rankTableLines[1].substr(0, 12), "02 (D) Deux.");
    EXPECT_EQ(out.rankTableLines[4].substr(0, 12), "5 (C) Cinq..");
}

TEST(CriteriaEntry, EmptyFieldsEndTheListWithTheCriteriaStored)
{
    const char* tooFew = "Nombre de critères insuffisant : un projet compte au moins deux critères";
    // "Fin Saisie" with empty or blank fields ends the list with only what is stored. It needs at
    // least two criteria, numbered 1 to n.
    const struct {
        std::vector<const char*> stored;
        const char* message;  // "" = the list ends
    } cases[] = {
        {{}, tooFew},
        {{"1"}, tooFew},
        {{"1", "2"}, ""},
        {{"2", "1", "3"}, ""},
        {{"1", "3"}, "Numérotation incomplète : il manque le critère numéro 2 (les critères doivent être numérotés de 1 à 2)"},
    };
    for (const auto& c : cases) {
        for (const char* blank : {"", " "}) {
            auto s = newProject();
            for (const char* number : c.stored)
                store(*s, number);
            // A non-zero cursor, so an ended list shows the reset.
            s->cursor = {2, 1, 1};
            const auto before = criteriaState(*s);
            const int n = static_cast<int>(c.stored.size());
            SCOPED_TRACE(std::to_string(n) + " stored, fields '" + blank + "'");
            const CriterionFields fields = typedFields(blank, blank, blank);
            EXPECT_TRUE(criterionFieldsEmpty(fields));
            // With empty fields the count after finishing is just the stored count; fields holding
            // anything add one (see the end of this test).
            EXPECT_EQ(criteriaAfterFinish(*s, fields), n);
            EXPECT_EQ(french(checkCriterion(*s, CriteriaButton::Finish, fields)), c.message);
            // "Continuer" refuses empty fields as always.
            EXPECT_EQ(french(checkCriterion(*s, CriteriaButton::Continue, fields)),
                      "Remplir la case 'Intitulé du critère'");
            const auto out = enterCriterion(*s, CriteriaButton::Finish, fields);
            EXPECT_EQ(french(out.message), c.message);
            EXPECT_FALSE(out.stored);
            EXPECT_EQ(s->criteriaCount, n);
            // An empty message means the list ended.
            if (*c.message != '\0') {
                EXPECT_FALSE(out.finished);
                EXPECT_EQ(criteriaState(*s), before);
                continue;
            }
            EXPECT_TRUE(out.finished);
            EXPECT_EQ(out.rankTableLines.size(), static_cast<std::size_t>(n));
            EXPECT_EQ(s->cursor.currentActor, 0);
            EXPECT_EQ(s->cursor.currentVariant, 0);
        }
    }
    // A criterion in the fields counts.
    auto s = newProject();
    store(*s, "1");
    // One stored criterion plus a title in the fields gives 2, although the code and number are
    // empty.
    EXPECT_EQ(criteriaAfterFinish(*s, typedFields("T", "", "")), 2);
    // A number alone makes the fields non-empty.
    EXPECT_FALSE(criterionFieldsEmpty(typedFields("", "", "2")));
}

TEST(CriteriaEntry, FortyNineCriteriaEndWithEmptyFields)
{
    auto s = newProject();
    // Numbers 1 to 49, typed as plain decimals, fill every permitted number.
    for (int t = 1; t <= 49; ++t)
        store(*s, decimal(t).c_str());
    ASSERT_EQ(s->criteriaCount, 49);
    s->cursor = {2, 1, 1};

    // Every number is taken.
    EXPECT_EQ(french(enterCriterion(*s, CriteriaButton::Finish, typedFields("T", "C", "12")).message),
              "Ce numéro de critère est déjà dans les archives");
    // Empty fields under "Continuer" are still refused as a missing title, even with no number
    // left to use.
    EXPECT_EQ(french(enterCriterion(*s, CriteriaButton::Continue, typedFields("", "", "")).message),
              "Remplir la case 'Intitulé du critère'");
    const auto before = criteriaState(*s);

    for (const char* blank : {"", " "}) {
        // A copy per blank text, so both runs start from the same 49 criteria and the original can
        // be compared unchanged afterwards.
        auto copy = std::make_unique<ProjectStore>(*s);
        // The count equals kMaxCriteria while 49 criteria are stored, and no typed criterion is
        // added.
        EXPECT_EQ(criteriaAfterFinish(*copy, typedFields(blank, blank, blank)), kMaxCriteria);
        const auto out = enterCriterion(*copy, CriteriaButton::Finish, typedFields(blank, blank, blank));
        EXPECT_TRUE(out.accepted()) << french(out.message);
        EXPECT_TRUE(out.finished);
        EXPECT_FALSE(out.stored);
        EXPECT_EQ(copy->criteriaCount, 49);
        EXPECT_EQ(out.rankTableLines.size(), 49u);
        EXPECT_EQ(copy->cursor.currentActor, 0);
        EXPECT_EQ(copy->cursor.currentVariant, 0);
    }
    EXPECT_EQ(criteriaState(*s), before);
}

// Empty, blank and barred names are refused. A name of exactly six '?' is refused, while five or
// seven are accepted. Leading and trailing blanks and \xC9 (a Windows-1252 letter) are kept.
TEST(ActorName, RefusedNames)
{
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"", false},      {"   ", false},     {"??????", false}, {"Jean|P", false}, {"|", false},
        {"Jean", true},   {" Jean ", true},   {"?????", true},   {"???????", true}, {"\xC9lise", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(actorNameAcceptable(Cp1252View(c.name)), c.accepted) << "[" << c.name << "]";
}

TEST(ActorName, IdentifyAddsOrRefusesOrIgnores)
{
    auto s = newProject();
    // A new project already counts one actor (see actorCount below), and a blank name adds none.
    EXPECT_EQ(identifyActor(*s, Cp1252View("  ")), ActorEntry::Refused);
    // A bar is said rather than marked; wherever it stands, and before a
    // character of another kind.
    const std::pair<const char*, const char*> barred[] = {
        {"A|B", "A|B"}, {"|", "|"}, {"??????|", "??????|"}, {"Wa?|", "Wał|"}, {"Jean\r|", "Jean\r|"}};
    // The bar is named wherever it stands, even after a character with no Windows-1252 form
    // ("Wał|") or after a carriage return.
    for (const auto& [name, typed] : barred) {
        EXPECT_EQ(identifyActor(*s, Cp1252View(name), typed), ActorEntry::RefusedCharacter) << typed;
        EXPECT_EQ(french(actorNameCharacterRefusal(Cp1252View(name), typed)),
                  "Le caractère '|' n'est pas permis dans le nom de l'acteur")
            << typed;
    }
    EXPECT_EQ(s->actorCount, 1);
    EXPECT_EQ(s->cursor.currentActor, 0);

    EXPECT_EQ(identifyActor(*s, Cp1252View(" Jean ")), ActorEntry::Added);
    EXPECT_EQ(s->actorCount, 2);
    EXPECT_EQ(s->actors[2].name.bytes(), " Jean ");
    EXPECT_EQ(s->working.actorName.bytes(), " Jean ");
    // The added actor becomes number 2, and the cursor moves to it at iteration 1.
    EXPECT_EQ(s->cursor.currentActor, 2);
    EXPECT_EQ(s->cursor.currentIteration, 1);

    // With the archive full, any name is answered ArchiveFull before the name itself is checked.
    // Actor count and cursor stay as they were.
    s->actorCount = kMaxActors;
    EXPECT_EQ(identifyActor(*s, Cp1252View("Paul")), ActorEntry::ArchiveFull);
    EXPECT_EQ(identifyActor(*s, Cp1252View("")), ActorEntry::ArchiveFull);  // full is checked first
    EXPECT_EQ(s->actorCount, kMaxActors);
    EXPECT_EQ(s->cursor.currentActor, 2);
}

// A line break pasted into a field, or a character outside Windows-1252,
// would split or change the lines of the project file and of the log.
TEST(SingleLineFields, CriterionCharactersRefusedAfterTheEmptinessChecks)
{
    const std::string title = "Intitulé du critère";
    const std::string code = "Code du critère";
    const struct {
        const char* title;
        const char* code;
        const char* typedTitle;  // UTF-8 as the screen holds it; "" for none
        const char* typedCode;
        std::string message;
        // Empty means "Fin Saisie" gives the same message as "Continuer".
        std::string finishMessage = "";  // when "Fin Saisie" says it otherwise
    } cases[] = {
        {"Co\xFBt\ntotal", "C", "", "",
         "La case '" + title + "' contient un retour à la ligne : ce caractère n'est pas permis, la case tient sur une "
                               "seule ligne"},
        {"T", "C\tX", "", "",
         "La case '" + code + "' contient une tabulation : ce caractère n'est pas permis, la case tient sur une "
                              "seule ligne"},
        {"Erd?s", "E", "Erdős", "E",
         "Le caractère « ő » (U+0151) n'est pas permis dans la case '" + title +
             "' : le fichier de projet et le journal ne gardent que les caractères de Windows-1252"},
        {"T", "?", "T", "😀",
         "Le caractère « 😀 » (U+1F600) n'est pas permis dans la case '" + code +
             "' : le fichier de projet et le journal ne gardent que les caractères de Windows-1252"},
        // The emptiness checks come first.
        {"a\nb", "", "", "", "Remplir la case 'Code du critère'", "Remplir la case 'Code du critère '"},
        // The bar first, as before.
        {"a|b\n", "C", "", "", "Le caractère '|' n'est pas permis dans l'intitulé du critère"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        for (const CriteriaButton button : {CriteriaButton::Continue, CriteriaButton::Finish}) {
            auto s = newProject();
            // The Windows-1252 view holds '?' where the typed UTF-8 character has no Windows-1252
            // form ("Erd?s" for "Erdős"). The refusal names that character and its code point from
            // the typed text.
            const CriterionEntryOutcome out =
                enterCriterion(*s, button, CriterionFields{Cp1252View(c.title), Cp1252View(c.code), Cp1252View("1"),
                                                           c.typedTitle, c.typedCode});
            // Only rows that give a distinct "Fin Saisie" text expect it.
            const bool finish = button == CriteriaButton::Finish && !c.finishMessage.empty();
            EXPECT_EQ(french(out.message), finish ? c.finishMessage : c.message);
            // Every row is refused under both buttons, so slot 1 stays empty.
            EXPECT_EQ(s->criteriaCount, 0);
            EXPECT_FALSE(s->criteria[1].occupied());
        }
    }
}

TEST(SingleLineFields, ActorNameCharactersRefused)
{
    auto s = newProject();
    // For "\r\n" the message names the carriage return, the first of the two bytes.
    EXPECT_EQ(identifyActor(*s, Cp1252View("Jean\r\nP")), ActorEntry::RefusedCharacter);
    EXPECT_EQ(french(actorNameCharacterRefusal(Cp1252View("Jean\r\nP"))),
              "La case 'Nom de l'acteur' contient un retour chariot : ce caractère n'est pas permis, la case tient "
              "sur une seule ligne");
    EXPECT_EQ(identifyActor(*s, Cp1252View("Wa?"), "Wał"), ActorEntry::RefusedCharacter);
    EXPECT_EQ(french(actorNameCharacterRefusal(Cp1252View("Wa?"), "Wał")),
              "Le caractère « ł » (U+0142) n'est pas permis dans la case 'Nom de l'acteur' : le fichier de projet et "
              "le journal ne gardent que les caractères de Windows-1252");
    // The marker and the blanks keep their own refusal.
    EXPECT_EQ(identifyActor(*s, Cp1252View("  "), "  "), ActorEntry::Refused);
    EXPECT_EQ(s->actorCount, 1);
    // Accented letters present in Windows-1252 are accepted, and the refusal text is empty.
    EXPECT_EQ(identifyActor(*s, Cp1252View("H\xE9l\xE8ne"), "Hélène"), ActorEntry::Added);
    EXPECT_TRUE(actorNameCharacterRefusal(Cp1252View("H\xE9l\xE8ne"), "Hélène").empty());
}

// readClass reads against a top class of 5. A leading zero, a leading blank, '+' and '$' are
// accepted. A trailing blank, '-', 0, 6, empty text, letters and a number too long to read give no
// value, counted here as 0.
TEST(RankDialog, ClassTextReadAsOneToN)
{
    const struct {
        const char* text;
        int value;  // 0 = refused
    } cases[] = {
        {"1", 1}, {"5", 5},  {"05", 5},  {" 5", 5}, {"+2", 2}, {"$5", 5}, {"6", 0},  {"0", 0},
        {"-1", 0}, {"5 ", 0}, {"", 0},   {"  ", 0}, {"a", 0},  {"$", 0},  {"99999999999", 0},
    };
    for (const auto& c : cases) {
        // Only the range 1..5 passed as the second argument decides "6" against "5".
        const auto v = readClass(c.text, 5);
        EXPECT_EQ(v.value_or(0), c.value) << "[" << c.text << "]";
    }
}

// Three criteria. Row index 1 is the second row, the criterion in slot 2, and index -1 or 3 has no
// row. "4" is refused because it is above the criteria count of 3.
TEST(RankDialog, StoresForTheRowSelectedNow)
{
    auto s = newProject();
    for (const char* n : {"1", "2", "3"})
        store(*s, n);
    std::string row = rankTableLine(s->criteria[2]);

    EXPECT_EQ(enterClass(*s, 1, "4", &row), ClassEntry::Refused);
    EXPECT_EQ(enterClass(*s, -1, "2", &row), ClassEntry::NoRow);
    EXPECT_EQ(enterClass(*s, 3, "2", &row), ClassEntry::NoRow);
    // None of the refusals stores a class or changes the displayed row.
    EXPECT_EQ(s->working.enteredClass[2], 0);
    EXPECT_EQ(row, rankTableLine(s->criteria[2]));

    EXPECT_EQ(enterClass(*s, 1, " 3", &row), ClassEntry::Stored);
    EXPECT_EQ(s->working.enteredClass[2], 3);
    // A stored class is written into columns 54 and 55 of the row as typed, right-aligned in two
    // characters (" 3", "03", " 2"). The row keeps its length of 200.
    EXPECT_EQ(row.substr(54, 2), " 3");
    EXPECT_EQ(enterClass(*s, 1, "03", &row), ClassEntry::Stored);
    EXPECT_EQ(row.substr(54, 2), "03");
    EXPECT_EQ(enterClass(*s, 1, "2", &row), ClassEntry::Stored);
    EXPECT_EQ(row.substr(54, 2), " 2");
    EXPECT_EQ(row.size(), 200u);
}

// Ranks come from classes as in competition ranking. Worked {3,1,2,3,2}: one criterion in class 1
// gives rank 1, two in class 2 give rank 2, and class 3 follows three criteria, so rank 4.
// Unranked criteria keep the preset 9. A missing class still writes ranks, with the example dialog
// instead of a message. Both the working ranks and actor 2's iteration 1 must end up equal.
TEST(RankScreen, OutcomesAndRanksInBothCopies)
{
    const char* single = "Il n'y a qu'un seul Rang?!...";
    const struct {
        std::vector<int> classes;
        RankingCheck check;
        const char* message;
        bool example;
        std::vector<int> ranks;
    } cases[] = {
        {{3, 1, 2, 3, 2}, RankingCheck::Ok, "", false, {4, 1, 2, 4, 2}},
        {{1, 1, 2, 0, 0}, RankingCheck::Unranked, "Certains critères n'ont pas de Rang ?!...", false, {1, 1, 3, 9, 9}},
        {{0, 0, 0, 0, 0}, RankingCheck::SingleRank, single, false, {9, 9, 9, 9, 9}},
        {{1, 1, 1, 1, 1}, RankingCheck::SingleRank, single, false, {1, 1, 1, 1, 1}},
        {{1, 3, 3, 1, 1}, RankingCheck::MissingClass, "", true, {1, 4, 4, 1, 1}},
        // Class 1 is missing: the gap is found before the single rank, so
        // the example dialog is shown, not the message.
        {{2, 2, 2, 2, 2}, RankingCheck::MissingClass, "", true, {1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        auto s = newProject();
        for (const char* n : {"1", "2", "3", "4", "5"})
            store(*s, n);
        // The new project counts one actor, so Jean becomes actor 2, whose iteration 1 is checked
        // below.
        ASSERT_TRUE(s->addActor(Cp1252View("Jean")));
        for (int t = 1; t <= 5; ++t) {
            s->working.enteredClass[t] = c.classes[static_cast<std::size_t>(t - 1)];
            // Presetting 9 shows where the check writes no rank.
            s->working.rank[t] = 9;
            s->actors[2].iterations[1].rank[t] = 9;
        }
        const auto out = checkRankScreen(*s);
        EXPECT_EQ(out.check, c.check);
        EXPECT_EQ(french(out.message), c.message);
        EXPECT_EQ(out.showExample, c.example);
        EXPECT_EQ(out.passed(), c.check == RankingCheck::Ok);
        for (int t = 1; t <= 5; ++t) {
            EXPECT_EQ(s->working.rank[t], c.ranks[static_cast<std::size_t>(t - 1)]) << t;
            EXPECT_EQ(s->actors[2].iterations[1].rank[t], c.ranks[static_cast<std::size_t>(t - 1)]) << t;
        }
    }
}

}  // namespace
