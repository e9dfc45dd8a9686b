// The report blocks and the csv-family rows written from templates must be
// the plain builders' text byte for byte; a generated campaign covers many
// shapes of ranking, white-card counts of every width, every Format and
// values of Z that give numbers in both notations.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors.hpp"
#include "core/exports.hpp"
#include "core/layout.hpp"
#include "core/log_block_text.hpp"
#include "core/number_texts.hpp"
#include "core/numbers.hpp"
#include "core/ranking.hpp"
#include "core/results_model.hpp"
#include "core/store.hpp"

using namespace kardo;

namespace {

// Xorshift generator with shifts 13, 17 and 5: the same seed always yields the same campaign. A
// seed of 0 would give only zeros; every seed used here is nonzero.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : state_(seed) {}
    // Returns a value in [0, n) from the next state; n must be positive.
    int below(int n)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<int>(state_ % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// n criteria with titles of every length (accents and a comma, a quote and
// a semicolon among them, which the csv formats must quote), 6 actors with
// 4 rankings of 3 variants each: rankings from two classes to one class per
// criterion, white cards from 0 to six digits.
StorePtr campaign(int n, std::uint32_t seed)
{
    Sequence seq(seed);
    StorePtr store = ProjectStore::allocate();
    store->criteriaCount = n;
    // The alphabet mixes plain letters with high bytes and the comma, quote and semicolon that the
    // csv formats must quote.
    const std::string alphabet = "abc \xE9\xE8\xE0\xC7, \"q\"; x\x80y";
    for (int t = 1; t <= n; ++t) {
        CriterionRecord& c = store->criteria[t];
        std::string title;
        // Every seventh title has the full 80 characters; the others get 0 to 80.
        const int len = t % 7 == 0 ? 80 : seq.below(81);
        for (int k = 0; k < len; ++k)
            title += alphabet[static_cast<std::size_t>(seq.below(static_cast<int>(alphabet.size())))];
        c.title = Cp1252View(title);
        // Every fifth code starts with '=', so rows hold text that begins like a formula.
        c.code = Cp1252View(t % 5 == 0 ? std::string("=C\xE9") + decimal(t) : "K" + decimal(t));
        c.number = Cp1252View(t % 11 == 0 && t < 10 ? "0" + decimal(t) : decimal(t));
    }
    const char* names[] = {"Andr\xE9", "B,\"q\"", "-formule", "\xC9lodie", "tab", "Zo\xEB"};
    store->actorCount = 6;
    for (int a = 1; a <= 6; ++a) {
        ActorRecord& actor = store->actors[a];
        actor.name = Cp1252View(names[a - 1]);
        actor.iterationCount = 4;
        for (int i = 1; i <= 4; ++i) {
            IterationRecord& it = actor.iterations[i];
            // The fourth ranking always has one class per criterion; the others have 2 to n
            // classes (for n = 2, below(1) is 0, so m is 2).
            const int m = i == 4 ? n : 2 + seq.below(n - 1);
            IntArray classes;
            for (int t = 1; t <= n; ++t)
                classes[t] = t <= m ? t : 1 + seq.below(m);
            // Fisher-Yates shuffle over positions 1 to n, so the classes used stay the same while
            // their order varies.
            for (int t = n; t > 1; --t)
                std::swap(classes[t], classes[1 + seq.below(t)]);
            // A refusal here means the generator broke the ranking rules, so the test stops with
            // an exception rather than testing bad data.
            if (deriveRanks(n, classes, it.rank, nullptr) != RankingCheck::Ok)
                throw std::logic_error("generated ranking refused");
            const int starts = deriveClassStarts(n, it.rank, it.classStart);
            it.variantCount = 3;
            for (int v = 1; v <= 3; ++v)
                for (int g = 1; g <= starts - 1; ++g) {
                    const int width = seq.below(10);
                    // Six tenths of counts are 0 to 12, two tenths up to 4999 and two tenths six
                    // digits (100000 to 899999), so every column width is exercised.
                    it.variants[v].whiteCards[g] = width < 6 ? seq.below(13) : width < 8 ? seq.below(5000) : 100000 + seq.below(800000);
                }
        }
    }
    return store;
}

std::vector<ResultSet> resultSets(const ProjectStore& store, int digits)
{
    ResultRequest request;
    request.scope = ResultScope::AllActors;
    request.digits = digits;
    // Z values from 1 to 3e9 make numbers that print in fixed form and, from 1e7 up, in scientific
    // form.
    for (const char* z : {"1", "2.5", "37.5", "1000", "123456.7", "1e7", "3e9"})
        request.zValues.push_back(Real6(*parseDecimal(z)));
    std::vector<ResultSet> sets;
    // A failing variant records a fatal test failure naming actor, iteration and variant.
    computeResultSets(store, request, [&](const ResultSet& s) { sets.push_back(s); },
                      [](const ResultFailure& f) { FAIL() << "variant " << f.actor << "/" << f.iteration << "/" << f.variant; });
    return sets;
}

TEST(OutputTemplates, ReportBlocksAndRowsAreThePlainBuildersText)
{
    for (const int n : {2, 9, 34, 49}) {
        // Each n gets its own seed, so the four campaigns differ.
        const StorePtr store = campaign(n, 0x9E3779B9u + static_cast<std::uint32_t>(n));
        for (int digits = 0; digits <= 2; ++digits) {
            const std::vector<ResultSet> sets = resultSets(*store, digits);
            // One set per actor, iteration, variant and Z value: 6 x 4 x 3 x 7 = 504.
            ASSERT_EQ(sets.size(), 6u * 4 * 3 * 7);

            // Under French settings (a comma) and English ones (a point).
            for (const char separator : {',', '.'}) {
                LogBlockText blocks(*store, separator);
                std::string fast;
                std::string plain;
                for (const ResultSet& s : sets) {
                    blocks.append(fast, s);
                    blocks.appendPlain(plain, s);
                    // Comparing after each set, not only at the end, reports the first set where
                    // the two texts part.
                    ASSERT_EQ(fast, plain) << "n " << n << ", Format " << digits << ", separator " << separator
                                           << ", actor " << s.actor << ", iteration " << s.iteration << ", variant "
                                           << s.variant;
                }
            }

            for (const ExportFormat f : {ExportFormat::Csv, ExportFormat::Csv2, ExportFormat::Tsv, ExportFormat::Json,
                                         ExportFormat::Xmcda}) {
                // Two exporters of one format, one appending into a string and one returning
                // pieces, compared over the whole output including the opening and closing text.
                RowExporter byPieces(f, *store);
                RowExporter appended(f, *store);
                std::string a = appended.begin();
                std::string b = byPieces.begin();
                for (const ResultSet& s : sets) {
                    appended.appendSet(a, s);
                    b += byPieces.set(s);
                }
                a += appended.end();
                b += byPieces.end();
                EXPECT_EQ(a, b) << "n " << n << ", Format " << digits << ", format " << static_cast<int>(f);
            }
        }
    }
}

TEST(OutputTemplates, SetsOutsideTheTemplatesGoThroughThePlainBuilders)
{
    const StorePtr store = campaign(12, 7);
    const std::vector<ResultSet> sets = resultSets(*store, 1);
    ASSERT_FALSE(sets.empty());
    LogBlockText blocks(*store, ',');

    struct Case {
        const char* what;
        void (*spoil)(ResultSet&);
    };
    // Each case damages a copy of a set so that it no longer fits the templates; both paths must
    // then throw alike and leave the same text behind.
    const Case cases[] = {
        {"a class of 11 digits", [](ResultSet& s) { s.working.enteredClass[3] = -2147483647; }},
        {"a white-card count wider than its column", [](ResultSet& s) { s.working.whiteCards[1] = 2147483647; }},
        {"two classes starting at one position",
         [](ResultSet& s) { s.working.classStart[2] = s.working.classStart[1]; }},
        {"a rank that starts no class", [](ResultSet& s) { s.working.rank[5] = 0; }},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, so one spoiled field never leaks into the next case.
        ResultSet s = sets[5];
        c.spoil(s);
        // The text already present checks that a throw leaves earlier output identical on both
        // paths.
        std::string fast = "before\n";
        std::string plain = "before\n";
        bool fastThrew = false;
        bool plainThrew = false;
        try {
            blocks.append(fast, s);
        } catch (const CoreError&) {
            fastThrew = true;
        }
        try {
            blocks.appendPlain(plain, s);
        } catch (const CoreError&) {
            plainThrew = true;
        }
        EXPECT_EQ(fastThrew, plainThrew) << c.what;
        EXPECT_EQ(fast, plain) << c.what;
    }

    // A control byte in the actor's name: the log's refusal, nothing written.
    ResultSet s = sets[0];
    s.working.actorName = Cp1252View("A\tB");
    std::string out = "before\n";
    // The tab in the name makes append throw FieldError, and the existing text must stay as it
    // was.
    EXPECT_THROW(blocks.append(out, s), FieldError);
    EXPECT_EQ(out, "before\n");
}

TEST(OutputTemplates, NumberTextsAreTheFormattersText)
{
    // Remembered values, values too precise to be remembered, and more
    // distinct values than the table keeps.
    NumberTexts comma(',');
    NumberTexts point('.');
    // The second round repeats every value, so it reads what the first round stored in the table.
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < 6000; ++k) {
            // Even k gives small values and odd k large ones; narrowing through Real6 makes them
            // values the table can remember.
            const Extended kept = Real6(static_cast<Extended>(k) / 7 * (k % 2 == 0 ? 1e-6L : 1e6L)).value();
            // The added 1e-18 gives more precision than a six-byte value holds.
            const Extended precise = static_cast<Extended>(k) / 3 + 1e-18L;
            for (const Extended x : {kept, -kept, precise}) {
                const NumberTexts::Text c = comma.text(x);
                const std::string expected = formatGeneral7(x, ',');
                ASSERT_EQ(c.text, expected) << k;
                // The separator position must match find on the formatter's text, including npos
                // when the text has no separator.
                EXPECT_EQ(c.separator, expected.find(',')) << k;
                const NumberTexts::Text p = point.text(x);
                const std::string expectedPoint = formatGeneral7(x, '.');
                ASSERT_EQ(p.text, expectedPoint) << k;
                EXPECT_EQ(p.separator, expectedPoint.find('.')) << k;
            }
        }
}

}  // namespace
