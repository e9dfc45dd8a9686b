/*
 * Turns core Message values into the interface's translated sentences, and names characters for
 * those sentences. messageText first asks lineFault whether the message is a fault of a
 * project-file line, and if so wraps it with the file name and line number. Otherwise it picks the
 * sentence for the id and fills its %1, %2… from the message's numbers and texts, through
 * accessors that give an empty string (or -1) past the end of a vector. Save failures and
 * stored-field faults are read by helpers from a given index, so the same layout can be nested in
 * another message. Any id without a sentence falls back to the core's technical text.
 */
#include "text/messages.hpp"

#include <QCoreApplication>
#include <QString>

namespace kardo::text {

// Tab, line feed and carriage return get their own words; every other code point is named by its
// U+ code, plus the character itself unless it is a control.
QString characterName(char32_t cp)
{
    switch (cp) {
    case 0x09: return QCoreApplication::translate("kardo::Messages", "une tabulation");
    case 0x0A: return QCoreApplication::translate("kardo::Messages", "un retour à la ligne");
    case 0x0D: return QCoreApplication::translate("kardo::Messages", "un retour chariot");
    default: break;
    }
    // At least four hex digits, more only when the value needs them: 0x41 gives "U+0041", 0x1F600
    // gives "U+1F600", 0x10FFFF gives "U+10FFFF".
    const int digits = cp > 0xFFFFF ? 6 : cp > 0xFFFF ? 5 : 4;
    const QString code =
        QStringLiteral("U+") + QString::number(static_cast<qulonglong>(cp), 16).toUpper().rightJustified(digits, u'0');
    // C0 controls, DEL and the C1 range; tab, line feed and carriage return never reach here
    // because the switch above returned for them.
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    if (control)
        return QCoreApplication::translate("kardo::Messages", "un caractère de contrôle (%1)").arg(code);
    // A code point that is no character (a lone surrogate, beyond U+10FFFF)
    // is shown as the replacement character.
    const char32_t shown = (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF ? U'\uFFFD' : cp;
    // Two-argument arg fills %1 and %2 in one pass, so a "%2" inside the shown character cannot be
    // replaced again.
    return QCoreApplication::translate("kardo::Messages", "« %1 » (%2)").arg(QString::fromUcs4(&shown, 1), code);
}

// toStdString encodes the translated text as UTF-8.
std::string characterNameUtf8(char32_t cp) { return characterName(cp).toStdString(); }

namespace {

// lupdate files the tr() calls of this namespace under its name: the
// translations are looked up under the same.
QString tr(const char* source) { return QCoreApplication::translate("kardo::text", source); }
// With %n, the count that chooses the singular or the plural.
QString tr(const char* source, const char* disambiguation, std::int64_t n)
{
    // Qt chooses the singular or plural form of a %n text from this int count.
    return QCoreApplication::translate("kardo::text", source, disambiguation, static_cast<int>(n));
}

// An index past the end gives an empty string rather than a read outside the vector; the sentence
// then shows nothing in that place.
QString number(const Message& m, std::size_t i)
{
    return i < m.numbers.size() ? QString::number(static_cast<qlonglong>(m.numbers[i])) : QString();
}

QString textAt(const Message& m, std::size_t i)
{
    return i < m.texts.size() ? QString::fromStdString(m.texts[i]) : QString();
}

// -1 past the end; cast to one of the enums below it matches no case, so the name helpers return
// an empty string.
std::int64_t value(const Message& m, std::size_t i) { return i < m.numbers.size() ? m.numbers[i] : -1; }

// Maps the FieldName number carried by a line message to its French noun phrase; an unknown value
// reaches the end and gives an empty string.
QString fieldName(std::int64_t f)
{
    switch (static_cast<FieldName>(f)) {
    case FieldName::Title: return tr("l'intitulé");
    case FieldName::Code: return tr("le code");
    case FieldName::Number: return tr("le numéro");
    case FieldName::Name: return tr("le nom");
    case FieldName::Count: return tr("le nombre");
    case FieldName::Z: return tr("la valeur de Z");
    case FieldName::Decimals: return tr("le nombre de décimales");
    }
    return {};
}

// The CountName number of NumberNotWithin chooses which count the sentence names.
QString countName(std::int64_t c)
{
    switch (static_cast<CountName>(c)) {
    case CountName::ActorNumber: return tr("le numéro d'acteur");
    case CountName::IterationCount: return tr("le nombre d'itérations");
    case CountName::IterationNumber: return tr("le numéro d'itération");
    case CountName::VariantCount: return tr("le nombre de variantes");
    case CountName::VariantNumber: return tr("le numéro de variante");
    }
    return {};
}

// Names the input boxes of the entry screens, as used by CharacterControl and CharacterNotCp1252.
QString entryFieldName(std::int64_t f)
{
    switch (static_cast<EntryField>(f)) {
    case EntryField::CriterionTitle: return tr("Intitulé du critère");
    case EntryField::CriterionCode: return tr("Code du critère");
    case EntryField::ActorName: return tr("Nom de l'acteur");
    }
    return {};
}

// "erreur interne : <field> contient <character>", from the values of
// StoredFieldHoldsControl starting at numbers[first].
QString storedFieldFault(const Message& m, std::size_t first)
{
    // Layout from `first`: numbers[first] is the StoredField kind, numbers[first + 1] the
    // criterion, actor or table line it belongs to, numbers[first + 2] the code point.
    // SaveFailure::Field calls this with first = 1, because numbers[0] already holds the
    // SaveFailure kind.
    const QString n = number(m, first + 1);
    QString field;
    switch (static_cast<StoredField>(value(m, first))) {
    case StoredField::CriterionTitle: field = tr("l'intitulé du critère %1").arg(n); break;
    case StoredField::CriterionCode: field = tr("le code du critère %1").arg(n); break;
    case StoredField::CriterionNumber: field = tr("le numéro du critère %1").arg(n); break;
    case StoredField::ActorName: field = tr("le nom de l'acteur %1").arg(n); break;
    // The working ranking's actor has no number, so numbers[first + 1] is not read here.
    case StoredField::WorkingActorName: field = tr("le nom de l'acteur"); break;
    case StoredField::TableLine: field = tr("la ligne %1 du tableau des résultats").arg(n); break;
    }
    return tr("erreur interne : %1 contient %2").arg(field, characterName(static_cast<char32_t>(value(m, first + 2))));
}

QString saveFailure(const Message& m)
{
    // numbers[0] selects the reason; only Content and Field read further numbers.
    switch (static_cast<SaveFailure>(value(m, 0))) {
    case SaveFailure::Content: return tr("Indice hors limites : %1").arg(number(m, 1));
    case SaveFailure::CannotCreate: return tr("impossible de créer un fichier dans ce dossier");
    case SaveFailure::WriteError: return tr("erreur d'écriture (disque plein ?)");
    case SaveFailure::CannotReplace: return tr("le fichier n'a pas pu être remplacé");
    case SaveFailure::ModeNotKept: return tr("ses droits d'accès n'ont pas pu être conservés");
    case SaveFailure::LinkLoop: return tr("trop de liens symboliques à suivre");
    case SaveFailure::NoAccess: return tr("son dossier n'est pas accessible");
    case SaveFailure::Field: return storedFieldFault(m, 1);
    case SaveFailure::FolderGone: return tr("le dossier où il devait être écrit n'existe plus");
    }
    return {};
}

// The fault of a project-file line, after "Fichier « name », ligne n : ";
// its values start at numbers[1] and texts[1]. Empty for another message.
QString lineFault(const Message& m)
{
    // Every line message shares numbers[0] (line number) and texts[0] (file name), used by
    // messageText; the default case returns empty, which is how messageText tells a line fault
    // from any other message.
    switch (m.id) {
    case MessageId::LineEmpty: return tr("ligne vide");
    case MessageId::BarMissing: return tr("la barre « | » qui ferme %1 manque").arg(fieldName(value(m, 1)));
    case MessageId::NotADecimal: return tr("« %1 » n'est pas un nombre entier décimal").arg(textAt(m, 1));
    case MessageId::NumberNotWithin:
        return tr("%1 %2 n'est pas entre %3 et %4")
            .arg(countName(value(m, 1)), number(m, 2), number(m, 3), number(m, 4));
    case MessageId::NoActorBefore: return tr("la ligne « %1 » ne suit aucune ligne « a »").arg(textAt(m, 1));
    case MessageId::NoIterationBefore: return tr("la ligne « %1 » ne suit aucune ligne « i »").arg(textAt(m, 1));
    case MessageId::TooManyCriteria: return tr("plus de %1 critères").arg(number(m, 1));
    case MessageId::LineNumberMissing: return tr("le numéro de la ligne « %1 » manque").arg(textAt(m, 1));
    case MessageId::LineNumberTooLong:
        return tr("le numéro de la ligne « %1 » a plus de deux caractères").arg(textAt(m, 1));
    case MessageId::ListBarMissing: return tr("la barre « | » qui ferme la liste manque");
    case MessageId::ListValueMissing:
        return tr("valeur manquante dans la liste (deux blancs de suite ou blanc devant la barre)");
    case MessageId::ListValueNegative: return tr("la valeur %1 est négative").arg(number(m, 1));
    case MessageId::TooManyValues: return tr("plus de %1 valeurs").arg(number(m, 1));
    case MessageId::TooManyActors: return tr("plus de %1 acteurs").arg(number(m, 1));
    case MessageId::FieldHoldsControl:
        return tr("%1 contient %2").arg(fieldName(value(m, 1)), characterName(static_cast<char32_t>(value(m, 2))));
    case MessageId::TooManyActorNames: return tr("plus de %1 noms d'acteurs (lignes « d »)").arg(number(m, 1));
    // The criteria count at numbers[2] drives %n, while %1 takes the rank count at numbers[1].
    case MessageId::TooManyRanks: return tr("%1 rangs pour %n critères", nullptr, value(m, 2)).arg(number(m, 1));
    case MessageId::TooManyClassStarts:
        return tr("%1 débuts de classes pour %n critères", nullptr, value(m, 2)).arg(number(m, 1));
    case MessageId::WhiteCardCount:
        // Here the order is reversed: numbers[1] is the count given and chooses the plural,
        // numbers[2] the count expected fills %1.
        return tr("%n nombres de cartes blanches au lieu de %1 (un par intervalle entre deux classes de "
                  "l'itération)",
                  nullptr, value(m, 1))
            .arg(number(m, 2));
    case MessageId::ZLineUnknownVariant:
        return tr("la ligne « z » nomme la variante %1, que le rangement au-dessus n'a pas").arg(number(m, 1));
    case MessageId::ZLineRepeated: return tr("une deuxième ligne « z » pour la variante %1").arg(number(m, 1));
    case MessageId::ZLineInvalidZ:
        return tr("« %1 » n'est pas une valeur de Z (un nombre d'au moins 1)").arg(textAt(m, 1));
    case MessageId::ZLineInvalidDecimals:
        return tr("« %1 » n'est pas un nombre de décimales (0, 1 ou 2)").arg(textAt(m, 1));
    default: return {};
    }
}

}  // namespace

QString messageText(const Message& m)
{
    // For example a LineEmpty message with texts[0] "p.pdo" and numbers[0] 12 reads "Fichier «
    // p.pdo », ligne 12 : ligne vide."; the final period is added only here.
    if (const QString fault = lineFault(m); !fault.isEmpty())
        return tr("Fichier « %1 », ligne %2 : %3.").arg(textAt(m, 0), number(m, 0), fault);

    switch (m.id) {
    // No message gives an empty text.
    case MessageId::None: return {};

    case MessageId::FillTitle: return tr("Remplir la case 'Intitulé du critère'");
    case MessageId::FillCode: return tr("Remplir la case 'Code du critère'");
    // The trailing blank inside the quotes is part of the source text, so it is a separate
    // translation entry from FillCode.
    case MessageId::FillCodeOnFinish: return tr("Remplir la case 'Code du critère '");
    case MessageId::FillNumber: return tr("Remplir la case 'Numéro du critère'");
    case MessageId::BarInTitle: return tr("Le caractère '|' n'est pas permis dans l'intitulé du critère");
    case MessageId::BarInCode: return tr("Le caractère '|' n'est pas permis dans le code du critère");
    case MessageId::BarInActorName: return tr("Le caractère '|' n'est pas permis dans le nom de l'acteur");
    case MessageId::NumberUnreadable: return tr("Ce carácter n'est pas permis comme numéro");
    case MessageId::NumberOutOfRange: return tr("Le numéro doit être 1,...,49");
    case MessageId::NumberTaken: return tr("Ce numéro est déjà dans les archives");
    case MessageId::NumberTakenOnFinish: return tr("Ce numéro de critère est déjà dans les archives");
    case MessageId::TooFewCriteria: return tr("Nombre de critères insuffisant");
    case MessageId::TooFewCriteriaToEnd:
        return tr("Nombre de critères insuffisant : un projet compte au moins deux critères");
    case MessageId::NumberingIncomplete:
        // numbers[0] is the missing criterion number, numbers[1] the highest number expected.
        return tr("Numérotation incomplète : il manque le critère numéro %1 (les critères doivent être numérotés "
                  "de 1 à %2)")
            .arg(number(m, 0), number(m, 1));

    case MessageId::SingleRank: return tr("Il n'y a qu'un seul Rang?!...");
    case MessageId::Unranked: return tr("Certains critères n'ont pas de Rang ?!...");
    case MessageId::ChooseALine: return tr("Choisir une ligne");
    case MessageId::LineCannotBeChosen: return tr("Cette ligne ne peut pas être chosie");
    case MessageId::WhiteTotalMismatch: return tr("Erreur! Le tableau en mentionne %1").arg(number(m, 0));
    case MessageId::TooManyVariants: return tr("Nombre maximal de variantes atteint");
    case MessageId::TooManyRankings:
        return tr("Cet acteur a déjà %1 rangements, le nombre maximal : ces rangs ne peuvent pas être enregistrés "
                  "comme un nouveau rangement. Le rangement et ses variantes restent inchangés.")
            .arg(number(m, 0));
    case MessageId::RankingDisagreesWithWhiteCards:
        // %1 actor number from numbers[0], %2 actor name from texts[0], %3 iteration from
        // numbers[1].
        return tr("Le rangement de l'acteur %1 « %2 », itération %3, ne correspond pas à ses cartes blanches : ses "
                  "rangs ont été changés après la saisie de ses variantes. Ses rangs doivent être enregistrés à "
                  "nouveau : choisir cette itération, « Rang », puis « Fermer ».")
            .arg(number(m, 0), textAt(m, 0), number(m, 1));
    case MessageId::RanksDisagreeWithWhiteCards:
        return tr("Les rangs de ce rangement ne correspondent pas aux classes de ses cartes blanches (ils ont été "
                  "changés après la saisie de ses variantes) : ses rangs doivent être enregistrés à nouveau (« Rang » "
                  "dans la liste des acteurs, puis « Fermer »).");
    case MessageId::CharacterControl:
        // numbers[0] names the box through entryFieldName, numbers[1] the offending code point.
        return tr("La case '%1' contient %2 : ce caractère n'est pas permis, la case tient sur une seule ligne")
            .arg(entryFieldName(value(m, 0)), characterName(static_cast<char32_t>(value(m, 1))));
    case MessageId::CharacterNotCp1252:
        return tr("Le caractère %1 n'est pas permis dans la case '%2' : le fichier de projet et le journal ne "
                  "gardent que les caractères de Windows-1252")
            .arg(characterName(static_cast<char32_t>(value(m, 1))), entryFieldName(value(m, 0)));

    case MessageId::SaveNameRefused:
        return tr("Donnez un autre nom à votre fichier\n1 à 8 lettres ou chiffres, sans extension");
    case MessageId::SaveFailed:
        // texts[0] is the file name; saveFailure reads numbers from index 0.
        return tr("Le fichier « %1 » n'a pas pu être enregistré : %2. Un fichier de ce nom déjà présent reste "
                  "inchangé.")
            .arg(textAt(m, 0), saveFailure(m));
    case MessageId::SaveProtected:
        return tr("Le fichier « %1 » est protégé en écriture ou appartient à un autre utilisateur : il n'a pas été "
                  "remplacé. Choisissez un autre nom ou un autre dossier.")
            .arg(textAt(m, 0));
    case MessageId::SaveNotRegular:
        return tr("« %1 » n'est pas un fichier ordinaire : il n'a pas été remplacé.").arg(textAt(m, 0));
    case MessageId::SaveInPlaceFailed:
        return tr("Le fichier « %1 » n'a pas pu être enregistré : %2. Il était écrit sur place (le dossier "
                  "n'accepte pas de nouveau fichier) et peut être incomplet.")
            .arg(textAt(m, 0), saveFailure(m));
    case MessageId::LinkRefused:
        return tr("« %1 » est un lien symbolique qu'un autre utilisateur a pu placer dans ce dossier, où d'autres "
                  "que vous peuvent écrire : Kardo ne le suit pas et n'a rien écrit.")
            .arg(textAt(m, 0));
    case MessageId::FileVanished:
        return tr("Le fichier « %1 » est introuvable : il n'existe pas, ou a été supprimé ou renommé.")
            .arg(textAt(m, 0));
    case MessageId::FileNotRegular:
        return tr("« %1 » n'est pas un fichier ordinaire : seul un fichier de projet peut être ouvert.")
            .arg(textAt(m, 0));
    case MessageId::FileByteOrderMark:
        return tr("Le fichier « %1 » commence par une marque d'encodage UTF-8 : un fichier de projet doit être "
                  "enregistré en Windows-1252.")
            .arg(textAt(m, 0));
    case MessageId::FileCannotOpen: return tr("Impossible d'ouvrir le fichier « %1 ».").arg(textAt(m, 0));
    case MessageId::FileNotReadable:
        return tr("Vous n'avez pas le droit de lire le fichier « %1 ».").arg(textAt(m, 0));
    case MessageId::FileCannotRead: return tr("Impossible de lire le fichier « %1 ».").arg(textAt(m, 0));
    case MessageId::FileTooLarge:
        return tr("Le fichier « %1 » est trop grand pour être un fichier de projet.").arg(textAt(m, 0));
    case MessageId::FileEmpty: return tr("Le fichier « %1 » est vide.").arg(textAt(m, 0));
    case MessageId::FileCut:
        return tr("Le fichier « %1 » se termine à la ligne %2 sans sa marque de fin « e ».")
            .arg(textAt(m, 0), number(m, 0));
    case MessageId::FileLineEnds:
        return tr("Les fins de ligne du fichier « %1 » ne sont pas reconnues : ses lignes se terminent par un retour "
                  "chariot seul, au lieu d'un retour chariot suivi d'un saut de ligne.")
            .arg(textAt(m, 0));

    case MessageId::LogWriteError: return tr("Erreur d'écriture dans le fichier « %1 »").arg(textAt(m, 0));
    case MessageId::LogVanished:
        return tr("Impossible d'ouvrir le fichier « %1 » pour y ajouter les résultats : il n'existe plus ou n'est "
                  "pas accessible")
            .arg(textAt(m, 0));
    case MessageId::LogCannotAppend:
        return tr("Impossible d'ouvrir le fichier « %1 » pour y ajouter les résultats").arg(textAt(m, 0));
    case MessageId::LogBlockRefused:
        // The stored-field values start at numbers[0] here, as there is no failure kind before
        // them.
        return tr("Rien n'a été ajouté au fichier « %1 » : %2.").arg(textAt(m, 0), storedFieldFault(m, 0));
    case MessageId::LogCannotKeep:
        return tr("Impossible de garder l'ancien fichier « %1 » sous le nom « %2 » : rien n'a été changé.")
            .arg(textAt(m, 0), textAt(m, 1));
    case MessageId::LogNotStarted: {
        // numbers[0] carries the id of the message that prevented the log from starting; the rest
        // of its numbers follow, shifted by one, and its texts are shared as they are. For example
        // numbers {SaveFailed, CannotCreate} gives a reason whose numbers are {CannotCreate}.
        Message reason(static_cast<MessageId>(value(m, 0)));
        // With one number or none, the reason keeps the numbers it was constructed with.
        if (m.numbers.size() > 1)
            reason.numbers.assign(m.numbers.begin() + 1, m.numbers.end());
        reason.texts = m.texts;
        // A failed save gets its own sentence because the file it names was left as it was; any
        // other reason is rendered through messageText again and followed by the sentence about
        // the project.
        if (reason.id == MessageId::SaveFailed)
            return tr("Le fichier « %1 » n'a pas pu être créé à nouveau : %2. Il est resté tel qu'il était, et le "
                      "projet en cours n'a pas changé.")
                .arg(textAt(reason, 0), saveFailure(reason));
        return messageText(reason) + QLatin1Char(' ') + tr("Le projet en cours n'a pas changé.");
    }
    case MessageId::ResultsTableTooShort:
        // The lines actually present (numbers[0]) choose the plural; the lines expected
        // (numbers[1]) fill %1.
        return tr("Le tableau des résultats ne contient que %n lignes au lieu de %1", nullptr, value(m, 0))
            .arg(number(m, 1));

    case MessageId::Overflow: return tr("Dépassement de capacité : nombre trop grand");
    case MessageId::InvalidOperation: return tr("Opération invalide dans le calcul (résultat indéfini)");
    case MessageId::DivisionByZero:
        return tr("Division par zéro dans le calcul des poids : le classement n'a qu'une classe, ou un critère "
                  "n'appartient à aucune classe.");
    case MessageId::WhiteCardsTooMany: return tr("Nombre de cartes blanches trop grand pour le calcul des poids.");
    case MessageId::CriteriaCountOutOfRange: return tr("Nombre de critères hors limites : %1").arg(number(m, 0));
    case MessageId::UnknownWeightFormat: return tr("Format des poids inconnu.");
    case MessageId::ChartWeightOutOfScale: return tr("Poids normé hors de l'échelle de l'histogramme");
    case MessageId::ChartCriteriaInvalid:
        return tr("Nombre de critères invalide pour l'histogramme : %1").arg(number(m, 0));
    case MessageId::ChartNegativeWeight: return tr("Poids normé négatif : l'histogramme ne peut pas être tracé");
    case MessageId::ReportTooLong: return tr("Le rapport est trop long pour être imprimé.");
    case MessageId::UnknownFormat: return tr("Format inconnu : %1").arg(number(m, 0));
    case MessageId::IndexOutOfRange: return tr("Indice hors limites : %1").arg(number(m, 0));
    // The values start at numbers[0], as in LogBlockRefused.
    case MessageId::StoredFieldHoldsControl: return storedFieldFault(m, 0);

    default: break;
    }
    // Ids reached by no case here, line ids included, use the core's technical text, read as
    // UTF-8.
    return QString::fromStdString(technicalText(m));
}

// Used for pondo-calc's standard error, which it writes as UTF-8.
std::string messageUtf8(const Message& m) { return messageText(m).toStdString(); }

}  // namespace kardo::text
