#include "text/messages.hpp"

#include <QCoreApplication>
#include <QString>

namespace kardo::text {

namespace {

QString tr(const char* source) { return QCoreApplication::translate("kardo::Messages", source); }

QString number(const Message& m, std::size_t i)
{
    return i < m.numbers.size() ? QString::number(static_cast<qlonglong>(m.numbers[i])) : QString();
}

QString textAt(const Message& m, std::size_t i)
{
    return i < m.texts.size() ? QString::fromStdString(m.texts[i]) : QString();
}

std::int64_t value(const Message& m, std::size_t i) { return i < m.numbers.size() ? m.numbers[i] : -1; }

QString fieldName(std::int64_t f)
{
    switch (static_cast<FieldName>(f)) {
    case FieldName::Title: return tr("l'intitulé");
    case FieldName::Code: return tr("le code");
    case FieldName::Number: return tr("le numéro");
    case FieldName::Name: return tr("le nom");
    case FieldName::Count: return tr("le nombre");
    }
    return {};
}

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

QString saveFailure(const Message& m)
{
    switch (static_cast<SaveFailure>(value(m, 0))) {
    case SaveFailure::Content: return tr("Indice hors limites : %1").arg(number(m, 1));
    case SaveFailure::CannotCreate: return tr("impossible de créer un fichier dans ce dossier");
    case SaveFailure::WriteError: return tr("erreur d'écriture (disque plein ?)");
    case SaveFailure::CannotReplace: return tr("le fichier n'a pas pu être remplacé");
    }
    return {};
}

// The fault of a project-file line, after "Fichier « name », ligne n : ";
// its values start at numbers[1] and texts[1]. Empty for another message.
QString lineFault(const Message& m)
{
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
    default: return {};
    }
}

}  // namespace

QString messageText(const Message& m)
{
    if (const QString fault = lineFault(m); !fault.isEmpty())
        return tr("Fichier « %1 », ligne %2 : %3.").arg(textAt(m, 0), number(m, 0), fault);

    switch (m.id) {
    case MessageId::None: return {};

    case MessageId::FillTitle: return tr("Remplir la case 'Intitulé du critère'");
    case MessageId::FillCode: return tr("Remplir la case 'Code du critère'");
    case MessageId::FillCodeOnFinish: return tr("Remplir la case 'Code du critère '");
    case MessageId::FillNumber: return tr("Remplir la case 'Numéro du critère'");
    case MessageId::BarInTitle: return tr("Le caractère '|' n'est pas permis dans l'intitulé du critère");
    case MessageId::BarInCode: return tr("Le caractère '|' n'est pas permis dans le code du critère");
    case MessageId::NumberUnreadable: return tr("Ce carácter n'est pas permis comme numéro");
    case MessageId::NumberOutOfRange: return tr("Le numéro doit être 1,...,49");
    case MessageId::NumberTaken: return tr("Ce numéro est déjà dans les archives");
    case MessageId::NumberTakenOnFinish: return tr("Ce numéro de critère est déjà dans les archives");
    case MessageId::TooFewCriteria: return tr("Nombre de critères insuffisant");
    case MessageId::NumberingIncomplete:
        return tr("Numérotation incomplète : il manque le critère numéro %1 (les critères doivent être numérotés "
                  "de 1 à %2)")
            .arg(number(m, 0), number(m, 1));

    case MessageId::SingleRank: return tr("Il n'y a qu'un seul Rang?!...");
    case MessageId::Unranked: return tr("Certains critères n'ont pas de Rang ?!...");
    case MessageId::ChooseALine: return tr("Choisir une ligne");
    case MessageId::LineCannotBeChosen: return tr("Cette ligne ne peut pas être chosie");
    case MessageId::WhiteTotalMismatch: return tr("Erreur! Le tableau en mentionne %1").arg(number(m, 0));
    case MessageId::TooManyVariants: return tr("Nombre maximal de variantes atteint");

    case MessageId::SaveNameRefused: return tr("Donnez un autre nom à votre fichier");
    case MessageId::SaveFailed:
        return tr("Le fichier « %1 » n'a pas pu être enregistré : %2. Un fichier de ce nom déjà présent reste "
                  "inchangé.")
            .arg(textAt(m, 0), saveFailure(m));
    case MessageId::FileCannotOpen: return tr("Impossible d'ouvrir le fichier « %1 ».").arg(textAt(m, 0));
    case MessageId::FileCannotRead: return tr("Impossible de lire le fichier « %1 ».").arg(textAt(m, 0));
    case MessageId::FileTooLarge:
        return tr("Le fichier « %1 » est trop grand pour être un fichier de projet.").arg(textAt(m, 0));
    case MessageId::FileEmpty: return tr("Le fichier « %1 » est vide.").arg(textAt(m, 0));
    case MessageId::FileCut:
        return tr("Le fichier « %1 » se termine à la ligne %2 sans sa marque de fin « e ».")
            .arg(textAt(m, 0), number(m, 0));

    case MessageId::LogCannotCreate: return tr("Impossible de créer le fichier « %1 »").arg(textAt(m, 0));
    case MessageId::LogWriteError: return tr("Erreur d'écriture dans le fichier « %1 »").arg(textAt(m, 0));
    case MessageId::LogVanished:
        return tr("Impossible d'ouvrir le fichier « %1 » pour y ajouter les résultats : il n'existe plus ou n'est "
                  "pas accessible")
            .arg(textAt(m, 0));
    case MessageId::LogCannotAppend:
        return tr("Impossible d'ouvrir le fichier « %1 » pour y ajouter les résultats").arg(textAt(m, 0));
    case MessageId::ResultsTableTooShort:
        return tr("Le tableau des résultats ne contient que %1 lignes au lieu de %2").arg(number(m, 0), number(m, 1));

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

    default: break;
    }
    return QString::fromStdString(technicalText(m));
}

std::string messageUtf8(const Message& m) { return messageText(m).toStdString(); }

}  // namespace kardo::text
