#include "help/HelpTexts.hpp"

namespace kardo::ui::helptexts {

const QStringList& criteriaHelp()
{
    static const QStringList lines{
        QStringLiteral("Comment peut-on remplir  la  page  relative "),
        QStringLiteral("à la saisie des critères ?"),
        QStringLiteral("L'interrogé doit introduire chaque critère un à un"),
        QStringLiteral("Pour chacun des n critères, il doit saisir un intitu-"),
        QStringLiteral("lé, un code (5 caractères   au  maximum)  et  un "),
        QStringLiteral("numéro.    Ce  numéro  est  un entier q  qui varie"),
        QStringLiteral("de  1  à  n.  L'ordre de la saisie du numéro  n'est"),
        QStringLiteral("pas important, mais cette entrée ne doit pas être"),
        QStringLiteral("inférieure à 1 ni supérieure à n. Par la suite,  les"),
        QStringLiteral("critères seront rangés dans l'ordre croissant des"),
        QStringLiteral("numéros."),
    };
    return lines;
}

const QStringList& rankColumnHelp()
{
    static const QStringList lines{
        QStringLiteral("Comment peut-on remplir la colonne intitulée RANG ?"),
        QStringLiteral("L'interrogé doit regrouper les cartes correspondant  à des"),
        QStringLiteral("critères de même poids  de  façon  à  constituer  des  pa-"),
        QStringLiteral("quets d'ex aequo qui seront le plus souvent réduits à une "),
        QStringLiteral("seule carte. Il doit ensuite ranger ces paquets d'ex-aequo"),
        QStringLiteral("par ordre croissant des poids. Le rang de  chaque  critère"),
        QStringLiteral("est défini par la position du  paquet de  cartes   auquel  il"),
        QStringLiteral("appartient : le ou les critères ex aequo  les  moins  impor-"),
        QStringLiteral("tants reçoivent tous le Rang 1 ; le ou les critères qui vien-"),
        QStringLiteral("nent ensuite reçoivent tous le Rang 2, etc. (cf. exemple)."),
    };
    return lines;
}

const QStringList& rankExampleIntroduction()
{
    static const QStringList lines{
        QStringLiteral("Considérons 5 critères (Cti, Ffst, Bvold,  RecE  et Ns)  re-"),
        QStringLiteral("groupés en trois paquets d'ex aequo : Cti, RecE puis Ffst"),
        QStringLiteral("puis Bvold et Ns.  L'interrogé doit ranger les paquets  par"),
        QStringLiteral("ordre croissant en leur associant des entiers  consécutifs."),
        QStringLiteral("Puis, il doit associer à  chaque  critère  le  Rang  de  son "),
        QStringLiteral("paquet."),
    };
    return lines;
}

const QStringList& rankExampleTable()
{
    static const QStringList lines{
        QStringLiteral("Numéro - (Code)  Intitulé                              RANG"),
        QString(101, QLatin1Char('-')),
        QStringLiteral("    1 - (Cti) Coûts d'implantation                        3  "),
        QStringLiteral("      2 - (Ffst) Fiabilité et flexibilité  du système     1"),
        QStringLiteral("      3 - (Bvold) Besoins en volume de décharge   2"),
        QStringLiteral("      4 - (RecE) Récupération d'énergie               3"),
        QStringLiteral("      5 - (Ns) Nuisances                                     2 "),
    };
    return lines;
}

const QStringList& whiteCardHelp()
{
    static const QStringList lines{
        QStringLiteral("Comment peut-on remplir la colonne INTERVALLES ?"),
        QStringLiteral("L'interrogé doit réfléchir sur le fait que deux classes de critè-"),
        QStringLiteral("res  successives dans le rangement peuvent avoir à ses yeux"),
        QStringLiteral("des importances plus ou moins proches.  Afin  que  le  calcul "),
        QStringLiteral("des poids reflète convenablement ces plus ou  moins  grands"),
        QStringLiteral("écarts d'importance, l'interrogé doit insérer  des  cartes  blan-"),
        QStringLiteral("ches entre deux cartes (ou paquets  de  cartes)  successives"),
        QStringLiteral("en nombre d'autant plus élevé que cet écart d'importance est"),
        QStringLiteral("plus grand.  Pas de carte blanche  signifie  que  les  critères "),
        QStringLiteral("n'ont pas le même poids mais que l'écart est en  somme  mini-"),
        QStringLiteral("mal.  Une carte blanche signifie un écart double du  minimum"),
        QStringLiteral("correspondant à l'absence de  carte  blanche.   Deux  cartes "),
        QStringLiteral("blanches correspondent à un écart triple, etc."),
    };
    return lines;
}

const QStringList& zEntryHelp()
{
    static const QStringList lines{
        QStringLiteral("Comment peut-on remplir la page \"Saisie de z\"  ?"),
        QStringLiteral("La valeur de z représente le rapport entre le poids"),
        QStringLiteral("du critère le plus important et le poids du critère le"),
        QStringLiteral("moins important.  Il faut que  l'interrogé  dise  com-"),
        QStringLiteral("bien de fois le  premier critère (c'est-à-dire  le plus"),
        QStringLiteral("important) est plus  important que le  dernier.  L'in-"),
        QStringLiteral("terrogé  a  trois  alternatives.  Il doit    chosir  une"),
        QStringLiteral("seule alternative  et  remplir   la (les)  case(s)   en "),
        QStringLiteral("face du choix effectué."),
    };
    return lines;
}

const QStringList& formatInformation()
{
    static const QStringList lines{
        QStringLiteral("Information !"),
        QStringLiteral("Avant  de  déterminer   les  poids, "),
        QStringLiteral("n'oubliez surtout pas de définir le"),
        QStringLiteral("\"Format\" dans la partie \"Options\""),
        QStringLiteral("du Menu   Principal.     Ce  format "),
        QStringLiteral("concerne le nombre  de  décima-"),
        QStringLiteral("les de chaque  poids  après  nor- "),
        QStringLiteral("malisation   (total 100).    L'option "),
        QStringLiteral("par   défault   comporte  1   chiffre"),
        QStringLiteral("après la  virgule.    Vous   pouvez "),
        QStringLiteral("demander   2   ou   0   chiffres."),
    };
    return lines;
}

QString aboutName() { return QStringLiteral("Kardo"); }

QString aboutVersion() { return QStringLiteral("Version 2.2"); }

const QStringList& aboutCredits()
{
    static const QStringList lines{
        QStringLiteral("Pondération des critères des méthodes"),
        QStringLiteral("ELECTRE par la technique des cartes."),
        QStringLiteral("Conçu et réalisé par l'équipe de"),
        QStringLiteral("développement du logiciel Kardo."),
        QStringLiteral("Tous droits réservés."),
    };
    return lines;
}

}  // namespace kardo::ui::helptexts
