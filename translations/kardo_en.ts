<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>kardo::Calc</name>
    <message>
        <source>l&apos;option --z est obligatoire</source>
        <translation>the option --z is required</translation>
    </message>
    <message>
        <source>l&apos;option --classes ou un fichier de projet est obligatoire</source>
        <translation>the option --classes or a project file is required</translation>
    </message>
    <message>
        <source>une classe manque</source>
        <translation>a class is missing</translation>
    </message>
    <message>
        <source>il faut au moins deux classes</source>
        <translation>at least two classes are needed</translation>
    </message>
    <message>
        <source>l&apos;option --z est obligatoire (ou --z-range)</source>
        <translation>the option --z is required (or --z-range)</translation>
    </message>
    <message>
        <source>--classes et --white ne s&apos;emploient pas avec un fichier de projet</source>
        <translation>--classes and --white are not used with a project file</translation>
    </message>
    <message>
        <source>(entrée standard)</source>
        <translation>(standard input)</translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;entrée standard.</source>
        <translation>Standard input cannot be read.</translation>
    </message>
    <message>
        <source>L&apos;entrée standard est trop grande pour être un fichier de projet.</source>
        <translation>Standard input is too large to be a project file.</translation>
    </message>
    <message>
        <source>écriture impossible sur la sortie standard (disque plein ou sortie fermée) ; les résultats sont incomplets</source>
        <translation>cannot write to standard output (disk full or output closed); the results are incomplete</translation>
    </message>
    <message>
        <source>option inconnue : %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>argument inattendu : %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>l&apos;option %1 attend une valeur</source>
        <translation>the option %1 needs a value</translation>
    </message>
    <message>
        <source>l&apos;option %1 est donnée deux fois</source>
        <translation>the option %1 is given twice</translation>
    </message>
    <message>
        <source>--decimals vaut 0, 1 ou 2 : « %1 »</source>
        <translation>--decimals is 0, 1 or 2: “%1”</translation>
    </message>
    <message>
        <source>il faut de 2 à 49 critères (%1 donnés)</source>
        <translation>2 to 49 criteria are needed (%1 given)</translation>
    </message>
    <message>
        <source>la classe du critère %1 n&apos;est pas un nombre entier : « %2 »</source>
        <translation>the class of criterion %1 is not a whole number: “%2”</translation>
    </message>
    <message>
        <source>la classe du critère %1 doit être comprise entre 1 et %2</source>
        <translation>the class of criterion %1 must be between 1 and %2</translation>
    </message>
    <message>
        <source>aucun critère ne porte la classe %1 : les classes doivent se suivre de 1 à %2</source>
        <translation>no criterion has class %1: the classes must run from 1 to %2 without a gap</translation>
    </message>
    <message>
        <source>nombre de cartes blanches illisible ou négatif : « %1 »</source>
        <translation>unreadable or negative number of white cards: “%1”</translation>
    </message>
    <message>
        <source>Z doit être un nombre d&apos;au moins 1 : %1</source>
        <translation>Z must be a number of at least 1: %1</translation>
    </message>
    <message>
        <source>Z est trop grand : %1</source>
        <translation>Z is too large: %1</translation>
    </message>
    <message>
        <source>%1 attend BAS:HAUT:PAS (par exemple 2:10:0,5) : %2</source>
        <translation>%1 expects LOW:HIGH:STEP (for example 2:10:0,5): %2</translation>
    </message>
    <message>
        <source>%1 : nombre trop long pour être parcouru exactement : %2</source>
        <translation>%1: number too long to be stepped through exactly: %2</translation>
    </message>
    <message>
        <source>%1 : le pas doit être positif : %2</source>
        <translation>%1: the step must be positive: %2</translation>
    </message>
    <message>
        <source>%1 : la borne haute est inférieure à la borne basse : %2</source>
        <translation>%1: the high bound is below the low bound: %2</translation>
    </message>
    <message>
        <source>%1 donnerait plus de %2 valeurs de Z : %3</source>
        <translation>%1 would give more than %2 values of Z: %3</translation>
    </message>
    <message>
        <source>%1 : valeur refusée : %2</source>
        <translation>%1: value refused: %2</translation>
    </message>
    <message>
        <source>%1 ne s&apos;emploie qu&apos;avec un fichier de projet</source>
        <translation>%1 is only used with a project file</translation>
    </message>
    <message>
        <source>erreur interne, les résultats sont incomplets : %1</source>
        <translation>internal error, the results are incomplete: %1</translation>
    </message>
    <message>
        <source>--lang vaut fr ou en : « %1 »</source>
        <translation>--lang is fr or en: “%1”</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>csv (virgule, point décimal)</source>
        <translation>csv (comma, decimal point)</translation>
    </message>
    <message>
        <source>csv2 (point-virgule, virgule décimale)</source>
        <translation>csv2 (semicolon, decimal comma)</translation>
    </message>
    <message>
        <source>xmcda (XMCDA 3)</source>
        <translation>xmcda (XMCDA 3)</translation>
    </message>
    <message>
        <source>report (par défaut : les tableaux de Pondois.log)</source>
        <translation>report (the default: the tables of Pondois.log)</translation>
    </message>
    <message>
        <source>--format vaut %1 : %2</source>
        <translation>--format is %1: %2</translation>
    </message>
    <message>
        <source>--summary ne s&apos;écrit pas au format %1</source>
        <translation>--summary cannot be written in the %1 format</translation>
    </message>
    <message>
        <source>acteur %1 « %2 », itération %3, variante %4 : calcul impossible : %5</source>
        <translation>actor %1 “%2”, iteration %3, variant %4: the weights cannot be calculated: %5</translation>
    </message>
    <message>
        <source>acteur %1 « %2 », itération %3, variante %4, Z = %5 : calcul impossible : %6</source>
        <translation>actor %1 “%2”, iteration %3, variant %4, Z = %5: the weights cannot be calculated: %6</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>pondo-calc : </source>
        <translation>pondo-calc: </translation>
    </message>
    <message numerus="yes">
        <source>--white doit donner %n nombre(s), un par intervalle entre deux classes voisines (%1 classes)</source>
        <translation>
            <numerusform>--white must give %n number, one for each interval between two neighbouring classes (%1 classes)</numerusform>
            <numerusform>--white must give %n numbers, one for each interval between two neighbouring classes (%1 classes)</numerusform>
        </translation>
    </message>
    <message>
        <source>--pdf ne s&apos;emploie ni avec --format ni avec --summary</source>
        <translation>--pdf is used neither with --format nor with --summary</translation>
    </message>
    <message>
        <source>--pdf attend le nom du fichier PDF à écrire : « %1 »</source>
        <translation>--pdf expects the name of the PDF file to write: “%1”</translation>
    </message>
    <message>
        <source>--pdf écrirait sur le fichier de projet lui-même : %1</source>
        <translation>--pdf would write over the project file itself: %1</translation>
    </message>
    <message>
        <source>--pdf n&apos;est pas disponible dans ce programme</source>
        <translation>--pdf is not available in this program</translation>
    </message>
    <message>
        <source>le document PDF n&apos;a pas pu être composé : %1 n&apos;est pas écrit.</source>
        <translation>the PDF document could not be made: %1 is not written.</translation>
    </message>
    <message>
        <source>aucune variante n&apos;a été calculée : %1 n&apos;est pas écrit.</source>
        <translation>no variant was computed: %1 is not written.</translation>
    </message>
    <message>
        <source>acteur %1 « %2 », itération %3, variante %4 : pas de Z enregistré, variante laissée de côté</source>
        <translation>actor %1 “%2”, iteration %3, variant %4: no recorded Z, variant left out</translation>
    </message>
    <message>
        <source>aucune variante du fichier n&apos;a de Z enregistré : donnez --z ou --z-range</source>
        <translation>no variant of the file has a recorded Z: give --z or --z-range</translation>
    </message>
    <message>
        <source>Usage : pondo-calc --classes C1,...,Cn [--white W1,...,Wm-1] --z Z [--decimals 0|1|2]
        pondo-calc FICHIER.pdo [--z Z ...] [--z-range BAS:HAUT:PAS] [--decimals 0|1|2]
                   [--format %1] [--summary]
        pondo-calc FICHIER.pdo [--z Z ...] [--z-range BAS:HAUT:PAS] [--decimals 0|1|2]
                   --pdf SORTIE.pdf
        pondo-calc --version
        (chacune accepte --lang fr|en)

Calcule les poids des critères d&apos;un rangement par la technique des cartes.
  --classes   la classe de chaque critère 1..n, comme sur l&apos;écran des rangs
              (1 = la moins importante) ; de 2 à 49 critères
  --white     le nombre de cartes blanches entre chaque paire de classes
              voisines (m-1 nombres pour m classes ; 0 partout par défaut)
  --z         le rapport Z entre le critère le plus et le moins important
              (au moins 1 ; virgule ou point décimal) ; avec un fichier,
              peut être répété, ou omis avec --z-range : chaque variante est
              alors calculée avec le Z et le Format enregistrés avec elle
  --z-range   avec un fichier : les valeurs BAS, BAS+PAS, ... jusqu&apos;à HAUT
              comprise, calculées exactement en décimal (2:10:0,5)
  --decimals  décimales des poids normés : 0, 1 ou 2 (1 par défaut, ou le
              Format enregistré avec la variante)
  --format    %2
  --summary   au lieu des lignes : par critère, effectif, minimum, médiane,
              moyenne et maximum du poids normé, pour tous les acteurs puis
              pour chacun (tous les formats sauf %3)
  --pdf       au lieu de la sortie standard : le rapport imprimé de chaque
              variante calculée (&quot;Tableau des Résultats&quot;), chacune à partir
              d&apos;une nouvelle page, dans un seul document PDF au format A4
  --lang      langue de l&apos;aide et des messages : fr ou en (par défaut selon
              LANGUAGE, LC_ALL, LC_MESSAGES et LANG) ; les résultats restent
              les mêmes
  FICHIER     un fichier de projet, ou - pour l&apos;entrée standard


Sortie : une ligne d&apos;en-tête puis, par critère, son numéro, sa classe, son
poids non normé et son poids normé, séparés par des tabulations.

Avec un fichier de projet : chaque variante de cartes blanches de chaque
itération de chaque acteur est calculée avec chaque valeur de Z, et son
tableau des résultats est écrit tel que &quot;Enregistrer&quot; l&apos;ajoute au fichier
Pondois.log (ou dans le format choisi). Les itérations sans variante sont
passées. Sans --z ni --z-range, une variante sans Z enregistré est nommée
sur la sortie d&apos;erreur et laissée de côté. Colonnes de %4 (et clés de %5) :
%6

Statut de sortie : 0 si tout est calculé ; 1 si le calcul d&apos;une variante a
échoué ou si une variante sans Z enregistré a été laissée de côté (les
autres sont écrites), ou si l&apos;écriture a échoué ; 2 pour une ligne de
commande refusée, un fichier illisible ou, sans --z ni --z-range, aucune
variante avec un Z enregistré (rien n&apos;est écrit sur la sortie standard).
</source>
        <translation>Usage: pondo-calc --classes C1,...,Cn [--white W1,...,Wm-1] --z Z [--decimals 0|1|2]
       pondo-calc FILE.pdo [--z Z ...] [--z-range LOW:HIGH:STEP] [--decimals 0|1|2]
                  [--format %1] [--summary]
       pondo-calc FILE.pdo [--z Z ...] [--z-range LOW:HIGH:STEP] [--decimals 0|1|2]
                  --pdf OUTPUT.pdf
       pondo-calc --version
       (each form accepts --lang fr|en)

Computes the weights of the criteria of one ranking by the card technique.
  --classes   the class of each criterion 1..n, as on the rank screen
              (1 = the least important); 2 to 49 criteria
  --white     the number of white cards between each pair of neighbouring
              classes (m-1 numbers for m classes; 0 everywhere by default)
  --z         the ratio Z between the most and the least important criterion
              (at least 1; decimal comma or point); with a file, may be
              repeated, or left out with --z-range: each variant is then
              computed with the Z and the Format recorded with it
  --z-range   with a file: the values LOW, LOW+STEP, ... up to HIGH
              included, computed exactly in decimal (2:10:0,5)
  --decimals  decimals of the normalized weights: 0, 1 or 2 (1 by default, or
              the Format recorded with the variant)
  --format    %2
  --summary   instead of the rows: per criterion, count, minimum, median,
              mean and maximum of the normalized weight, for all actors, then
              for each one (every format but %3)
  --pdf       instead of standard output: the printed report of every
              variant computed (&quot;Tableau des Résultats&quot;), each from a new
              page, in one PDF document on A4
  --lang      language of the help and the messages: fr or en (by default
              from LANGUAGE, LC_ALL, LC_MESSAGES and LANG); the results stay
              the same
  FILE        a project file, or - for standard input


Output: a header line, then for each criterion its number, its class, its
non-normalized weight and its normalized weight, separated by tabs.

With a project file: every white-card variant of every iteration of every
actor is computed with every value of Z, and its results table is written
as &quot;Record&quot; appends it to the file Pondois.log (or in the chosen format).
Iterations without a variant are skipped. Without --z and --z-range, a
variant without a recorded Z is named on standard error and left out.
Columns of %4 (and keys of %5), which stay in French:
%6

Exit status: 0 when everything is computed; 1 when the calculation of a
variant failed or a variant without a recorded Z was left out (the others
are written), or when writing failed; 2 for a refused command line, an
unreadable file or, without --z and --z-range, no variant with a recorded
Z (nothing is written on standard output).
</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 lignes sur %2</source>
        <translation>%1 rows of %2</translation>
    </message>
    <message>
        <source>, encore %1</source>
        <translation>, %1 left</translation>
    </message>
    <message>
        <source>écriture impossible sur la sortie standard (disque plein ou sortie fermée) ; l&apos;aide n&apos;a pas pu être écrite</source>
        <translation>cannot write to standard output (disk full or output closed); the help could not be written</translation>
    </message>
    <message>
        <source>écriture impossible sur la sortie standard (disque plein ou sortie fermée) ; la version n&apos;a pas pu être écrite</source>
        <translation>cannot write to standard output (disk full or output closed); the version could not be written</translation>
    </message>
</context>
<context>
    <name>kardo::CommandLine</name>
    <message>
        <source>Usage : pondo [fichier.pdo]
Kardo : pondération des critères d&apos;un problème de décision multicritère
par la méthode des cartes.

Argument :
  fichier.pdo      projet à ouvrir au démarrage, comme par « Ouvrir » puis
                   « Continuer » ; son dossier devient le dossier de travail

Options :
  --lang fr|en     langue de l&apos;interface : français ou anglais (par défaut
                   selon LANGUAGE, LC_ALL, LC_MESSAGES et LANG ; le journal,
                   les fichiers de projet et les impressions restent en
                   français)
  -h, --help       affiche cette aide et s&apos;arrête
  -v, --version    affiche la version et s&apos;arrête
</source>
        <translation>Usage: pondo [options] [file.pdo]
Kardo: weighting the criteria of a multi-criteria decision problem
by the card technique.

Argument:
  file.pdo         project to open at start, as with “Open” then
                   “Continue”; its folder becomes the working folder

Options:
  --lang fr|en     language of the interface: French or English (by default
                   from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; the log,
                   the project files and the printouts stay in French)
  -h, --help       show this help and stop
  -v, --version    show the version and stop
</translation>
    </message>
    <message>
        <source>l&apos;option --lang attend une valeur : fr ou en</source>
        <translation>the option --lang needs a value: fr or en</translation>
    </message>
    <message>
        <source>option inconnue : %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--lang vaut fr ou en : « %1 »</source>
        <translation>--lang is fr or en: “%1”</translation>
    </message>
    <message>
        <source>un seul fichier projet peut être ouvert à la fois.</source>
        <translation>only one project file can be opened at a time.</translation>
    </message>
    <message>
        <source>pondo : %1</source>
        <translation>pondo: %1</translation>
    </message>
    <message>
        <source>écriture impossible sur la sortie standard (disque plein ou sortie fermée) ; l&apos;aide n&apos;a pas pu être écrite.</source>
        <translation>cannot write to standard output (disk full or output closed); the help could not be written.</translation>
    </message>
    <message>
        <source>écriture impossible sur la sortie standard (disque plein ou sortie fermée) ; la version n&apos;a pas pu être écrite.</source>
        <translation>cannot write to standard output (disk full or output closed); the version could not be written.</translation>
    </message>
    <message>
        <source>pondo : la fenêtre du programme ne peut pas s&apos;ouvrir : aucun écran n&apos;est désigné (la variable DISPLAY est vide) ; lancez pondo depuis une session graphique.</source>
        <translation>pondo: the program&apos;s window cannot open: no screen is named (the DISPLAY variable is empty); start pondo from a graphical session.</translation>
    </message>
    <message>
        <source>pondo : la fenêtre du programme ne peut pas s&apos;ouvrir : l&apos;écran « %1 » (DISPLAY) n&apos;est pas accessible.</source>
        <translation>pondo: the program&apos;s window cannot open: the screen “%1” (DISPLAY) cannot be reached.</translation>
    </message>
</context>
<context>
    <name>kardo::Messages</name>
    <message>
        <source>une tabulation</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>a line feed</translation>
    </message>
    <message>
        <source>un retour chariot</source>
        <translation>a carriage return</translation>
    </message>
    <message>
        <source>un caractère de contrôle (%1)</source>
        <translation>a control character (%1)</translation>
    </message>
    <message>
        <source>« %1 » (%2)</source>
        <translation>“%1” (%2)</translation>
    </message>
</context>
<context>
    <name>kardo::text</name>
    <message>
        <source>l&apos;intitulé</source>
        <translation>the title</translation>
    </message>
    <message>
        <source>le code</source>
        <translation>the code</translation>
    </message>
    <message>
        <source>le numéro</source>
        <translation>the number</translation>
    </message>
    <message>
        <source>le nom</source>
        <translation>the name</translation>
    </message>
    <message>
        <source>le nombre</source>
        <translation>the count</translation>
    </message>
    <message>
        <source>le numéro d&apos;acteur</source>
        <translation>the actor number</translation>
    </message>
    <message>
        <source>le nombre d&apos;itérations</source>
        <translation>the number of iterations</translation>
    </message>
    <message>
        <source>le numéro d&apos;itération</source>
        <translation>the iteration number</translation>
    </message>
    <message>
        <source>le nombre de variantes</source>
        <translation>the number of variants</translation>
    </message>
    <message>
        <source>le numéro de variante</source>
        <translation>the variant number</translation>
    </message>
    <message>
        <source>Intitulé du critère</source>
        <translation>Criterion title</translation>
    </message>
    <message>
        <source>Code du critère</source>
        <translation>Criterion code</translation>
    </message>
    <message>
        <source>Nom de l&apos;acteur</source>
        <translation>Actor name</translation>
    </message>
    <message>
        <source>l&apos;intitulé du critère %1</source>
        <translation>the title of criterion %1</translation>
    </message>
    <message>
        <source>le code du critère %1</source>
        <translation>the code of criterion %1</translation>
    </message>
    <message>
        <source>le numéro du critère %1</source>
        <translation>the number of criterion %1</translation>
    </message>
    <message>
        <source>le nom de l&apos;acteur %1</source>
        <translation>the name of actor %1</translation>
    </message>
    <message>
        <source>le nom de l&apos;acteur</source>
        <translation>the actor&apos;s name</translation>
    </message>
    <message>
        <source>la ligne %1 du tableau des résultats</source>
        <translation>line %1 of the results table</translation>
    </message>
    <message>
        <source>erreur interne : %1 contient %2</source>
        <translation>internal error: %1 contains %2</translation>
    </message>
    <message>
        <source>Indice hors limites : %1</source>
        <translation>Index out of range: %1</translation>
    </message>
    <message>
        <source>impossible de créer un fichier dans ce dossier</source>
        <translation>no file can be created in this folder</translation>
    </message>
    <message>
        <source>erreur d&apos;écriture (disque plein ?)</source>
        <translation>write error (disk full?)</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être remplacé</source>
        <translation>the file could not be replaced</translation>
    </message>
    <message>
        <source>ses droits d&apos;accès n&apos;ont pas pu être conservés</source>
        <translation>its access rights could not be kept</translation>
    </message>
    <message>
        <source>trop de liens symboliques à suivre</source>
        <translation>too many symbolic links to follow</translation>
    </message>
    <message>
        <source>son dossier n&apos;est pas accessible</source>
        <translation>its folder cannot be reached</translation>
    </message>
    <message>
        <source>ligne vide</source>
        <translation>empty line</translation>
    </message>
    <message>
        <source>la barre « | » qui ferme %1 manque</source>
        <translation>the bar “|” that closes %1 is missing</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre entier décimal</source>
        <translation>“%1” is not a decimal whole number</translation>
    </message>
    <message>
        <source>%1 %2 n&apos;est pas entre %3 et %4</source>
        <translation>%1 %2 is not between %3 and %4</translation>
    </message>
    <message>
        <source>la ligne « %1 » ne suit aucune ligne « a »</source>
        <translation>the line “%1” follows no “a” line</translation>
    </message>
    <message>
        <source>la ligne « %1 » ne suit aucune ligne « i »</source>
        <translation>the line “%1” follows no “i” line</translation>
    </message>
    <message>
        <source>plus de %1 critères</source>
        <translation>more than %1 criteria</translation>
    </message>
    <message>
        <source>le numéro de la ligne « %1 » manque</source>
        <translation>the number of the line “%1” is missing</translation>
    </message>
    <message>
        <source>le numéro de la ligne « %1 » a plus de deux caractères</source>
        <translation>the number of the line “%1” has more than two characters</translation>
    </message>
    <message>
        <source>la barre « | » qui ferme la liste manque</source>
        <translation>the bar “|” that closes the list is missing</translation>
    </message>
    <message>
        <source>valeur manquante dans la liste (deux blancs de suite ou blanc devant la barre)</source>
        <translation>value missing in the list (two blanks in a row, or a blank before the bar)</translation>
    </message>
    <message>
        <source>la valeur %1 est négative</source>
        <translation>the value %1 is negative</translation>
    </message>
    <message>
        <source>plus de %1 valeurs</source>
        <translation>more than %1 values</translation>
    </message>
    <message>
        <source>plus de %1 acteurs</source>
        <translation>more than %1 actors</translation>
    </message>
    <message>
        <source>%1 contient %2</source>
        <translation>%1 contains %2</translation>
    </message>
    <message>
        <source>plus de %1 noms d&apos;acteurs (lignes « d »)</source>
        <translation>more than %1 actor names (“d” lines)</translation>
    </message>
    <message>
        <source>Fichier « %1 », ligne %2 : %3.</source>
        <translation>File “%1”, line %2: %3.</translation>
    </message>
    <message>
        <source>Remplir la case &apos;Intitulé du critère&apos;</source>
        <translation>Fill in the field “Criterion title”</translation>
    </message>
    <message>
        <source>Remplir la case &apos;Code du critère&apos;</source>
        <translation>Fill in the field “Criterion code”</translation>
    </message>
    <message>
        <source>Remplir la case &apos;Code du critère &apos;</source>
        <translation>Fill in the field “Criterion code”</translation>
    </message>
    <message>
        <source>Remplir la case &apos;Numéro du critère&apos;</source>
        <translation>Fill in the field “Criterion number”</translation>
    </message>
    <message>
        <source>Le caractère &apos;|&apos; n&apos;est pas permis dans l&apos;intitulé du critère</source>
        <translation>The character “|” is not allowed in the field “Criterion title”</translation>
    </message>
    <message>
        <source>Le caractère &apos;|&apos; n&apos;est pas permis dans le code du critère</source>
        <translation>The character “|” is not allowed in the field “Criterion code”</translation>
    </message>
    <message>
        <source>Ce carácter n&apos;est pas permis comme numéro</source>
        <translation>This character is not allowed in the field “Criterion number”</translation>
    </message>
    <message>
        <source>Le numéro doit être 1,...,49</source>
        <translation>The number must be from 1 to 49</translation>
    </message>
    <message>
        <source>Ce numéro est déjà dans les archives</source>
        <translation>This number is already in the archives</translation>
    </message>
    <message>
        <source>Ce numéro de critère est déjà dans les archives</source>
        <translation>This criterion number is already in the archives</translation>
    </message>
    <message>
        <source>Nombre de critères insuffisant</source>
        <translation>Not enough criteria</translation>
    </message>
    <message>
        <source>Numérotation incomplète : il manque le critère numéro %1 (les critères doivent être numérotés de 1 à %2)</source>
        <translation>Incomplete numbering: criterion number %1 is missing (the criteria must be numbered from 1 to %2)</translation>
    </message>
    <message>
        <source>Il n&apos;y a qu&apos;un seul Rang?!...</source>
        <translation>There is only one Rank?!...</translation>
    </message>
    <message>
        <source>Certains critères n&apos;ont pas de Rang ?!...</source>
        <translation>Some criteria have no Rank?!...</translation>
    </message>
    <message>
        <source>Choisir une ligne</source>
        <translation>Choose a line</translation>
    </message>
    <message>
        <source>Cette ligne ne peut pas être chosie</source>
        <translation>This line cannot be chosen</translation>
    </message>
    <message>
        <source>Erreur! Le tableau en mentionne %1</source>
        <translation>Error! The table shows %1</translation>
    </message>
    <message>
        <source>Nombre maximal de variantes atteint</source>
        <translation>Maximum number of variants reached</translation>
    </message>
    <message>
        <source>La case &apos;%1&apos; contient %2 : ce caractère n&apos;est pas permis, la case tient sur une seule ligne</source>
        <translation>The field “%1” contains %2: this character is not allowed, the field holds a single line</translation>
    </message>
    <message>
        <source>Le caractère %1 n&apos;est pas permis dans la case &apos;%2&apos; : le fichier de projet et le journal ne gardent que les caractères de Windows-1252</source>
        <translation>The character %1 is not allowed in the field “%2”: the project file and the log keep only the characters of Windows-1252</translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;a pas pu être enregistré : %2. Un fichier de ce nom déjà présent reste inchangé.</source>
        <translation>The file “%1” could not be saved: %2. A file of this name already there is left unchanged.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » est protégé en écriture ou appartient à un autre utilisateur : il n&apos;a pas été remplacé. Choisissez un autre nom ou un autre dossier.</source>
        <translation>The file “%1” is write-protected or belongs to another user: it has not been replaced. Choose another name or another folder.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un fichier ordinaire : il n&apos;a pas été remplacé.</source>
        <translation>“%1” is not a regular file: it has not been replaced.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;a pas pu être enregistré : %2. Il était écrit sur place (le dossier n&apos;accepte pas de nouveau fichier) et peut être incomplet.</source>
        <translation>The file “%1” could not be saved: %2. It was being written in place (the folder accepts no new file) and may be incomplete.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » est introuvable : il n&apos;existe pas, ou a été supprimé ou renommé.</source>
        <translation>The file “%1” cannot be found: it does not exist, or it was deleted or renamed.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un fichier ordinaire : seul un fichier de projet peut être ouvert.</source>
        <translation>“%1” is not a regular file: only a project file can be opened.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » commence par une marque d&apos;encodage UTF-8 : un fichier de projet doit être enregistré en Windows-1252.</source>
        <translation>The file “%1” starts with a UTF-8 byte order mark: a project file must be saved in Windows-1252.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier « %1 ».</source>
        <translation>The file “%1” cannot be opened.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %1 ».</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » est trop grand pour être un fichier de projet.</source>
        <translation>The file “%1” is too large to be a project file.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » est vide.</source>
        <translation>The file “%1” is empty.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » se termine à la ligne %2 sans sa marque de fin « e ».</source>
        <translation>The file “%1” ends at line %2 without its end mark “e”.</translation>
    </message>
    <message>
        <source>Erreur d&apos;écriture dans le fichier « %1 »</source>
        <translation>Write error in the file “%1”</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier « %1 » pour y ajouter les résultats : il n&apos;existe plus ou n&apos;est pas accessible</source>
        <translation>The file “%1” cannot be opened to add the results: it no longer exists or cannot be reached</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier « %1 » pour y ajouter les résultats</source>
        <translation>The file “%1” cannot be opened to add the results</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté au fichier « %1 » : %2.</source>
        <translation>Nothing was added to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Dépassement de capacité : nombre trop grand</source>
        <translation>Overflow: number too large</translation>
    </message>
    <message>
        <source>Opération invalide dans le calcul (résultat indéfini)</source>
        <translation>Invalid operation in the calculation (undefined result)</translation>
    </message>
    <message>
        <source>Division par zéro dans le calcul des poids : le classement n&apos;a qu&apos;une classe, ou un critère n&apos;appartient à aucune classe.</source>
        <translation>Division by zero in the weight calculation: the ranking has only one class, or a criterion belongs to no class.</translation>
    </message>
    <message>
        <source>Nombre de cartes blanches trop grand pour le calcul des poids.</source>
        <translation>Number of white cards too large for the weight calculation.</translation>
    </message>
    <message>
        <source>Nombre de critères hors limites : %1</source>
        <translation>Number of criteria out of range: %1</translation>
    </message>
    <message>
        <source>Format des poids inconnu.</source>
        <translation>Unknown weight format.</translation>
    </message>
    <message>
        <source>Poids normé hors de l&apos;échelle de l&apos;histogramme</source>
        <translation>Normalized weight outside the scale of the histogram</translation>
    </message>
    <message>
        <source>Nombre de critères invalide pour l&apos;histogramme : %1</source>
        <translation>Invalid number of criteria for the histogram: %1</translation>
    </message>
    <message>
        <source>Poids normé négatif : l&apos;histogramme ne peut pas être tracé</source>
        <translation>Negative normalized weight: the histogram cannot be drawn</translation>
    </message>
    <message>
        <source>Le rapport est trop long pour être imprimé.</source>
        <translation>The report is too long to be printed.</translation>
    </message>
    <message>
        <source>Format inconnu : %1</source>
        <translation>Unknown format: %1</translation>
    </message>
    <message>
        <source>Donnez un autre nom à votre fichier
1 à 8 lettres ou chiffres, sans extension</source>
        <translation>Give your file another name
1 to 8 letters or digits, without an extension</translation>
    </message>
    <message>
        <source>Impossible de garder l&apos;ancien fichier « %1 » sous le nom « %2 » : rien n&apos;a été changé.</source>
        <translation>The old file “%1” could not be kept as “%2”: nothing has been changed.</translation>
    </message>
    <message numerus="yes">
        <source>%1 rangs pour %n critères</source>
        <translation>
            <numerusform>%1 ranks for %n criterion</numerusform>
            <numerusform>%1 ranks for %n criteria</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 débuts de classes pour %n critères</source>
        <translation>
            <numerusform>%1 class starts for %n criterion</numerusform>
            <numerusform>%1 class starts for %n criteria</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n nombres de cartes blanches au lieu de %1 (un par intervalle entre deux classes de l&apos;itération)</source>
        <translation>
            <numerusform>%n number of white cards instead of %1 (one for each interval between two classes of the iteration)</numerusform>
            <numerusform>%n numbers of white cards instead of %1 (one for each interval between two classes of the iteration)</numerusform>
        </translation>
    </message>
    <message>
        <source>Le caractère &apos;|&apos; n&apos;est pas permis dans le nom de l&apos;acteur</source>
        <translation>The character “|” is not allowed in the field “Actor name”</translation>
    </message>
    <message numerus="yes">
        <source>Le tableau des résultats ne contient que %n lignes au lieu de %1</source>
        <translation>
            <numerusform>The results table holds only %n line instead of %1</numerusform>
            <numerusform>The results table holds only %n lines instead of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>le dossier où il devait être écrit n&apos;existe plus</source>
        <translation>the folder it was to be written in no longer exists</translation>
    </message>
    <message>
        <source>« %1 » est un lien symbolique qu&apos;un autre utilisateur a pu placer dans ce dossier, où d&apos;autres que vous peuvent écrire : Kardo ne le suit pas et n&apos;a rien écrit.</source>
        <translation>“%1” is a symbolic link that another user may have put in this folder, which others than you may write: Kardo does not follow it and has written nothing.</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas le droit de lire le fichier « %1 ».</source>
        <translation>You are not allowed to read the file “%1”.</translation>
    </message>
    <message>
        <source>Les fins de ligne du fichier « %1 » ne sont pas reconnues : ses lignes se terminent par un retour chariot seul, au lieu d&apos;un retour chariot suivi d&apos;un saut de ligne.</source>
        <translation>The line ends of the file “%1” are not recognized: its lines end with a carriage return alone, instead of a carriage return followed by a line feed.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;a pas pu être créé à nouveau : %2. Il est resté tel qu&apos;il était, et le projet en cours n&apos;a pas changé.</source>
        <translation>The file “%1” could not be created again: %2. It is left as it was, and the project in hand has not changed.</translation>
    </message>
    <message>
        <source>Le projet en cours n&apos;a pas changé.</source>
        <translation>The project in hand has not changed.</translation>
    </message>
    <message>
        <source>Cet acteur a déjà %1 rangements, le nombre maximal : ces rangs ne peuvent pas être enregistrés comme un nouveau rangement. Le rangement et ses variantes restent inchangés.</source>
        <translation>This actor already has %1 rankings, the most there can be: these ranks cannot be stored as a new ranking. The ranking and its variants are unchanged.</translation>
    </message>
    <message>
        <source>Le rangement de l&apos;acteur %1 « %2 », itération %3, ne correspond pas à ses cartes blanches : ses rangs ont été changés après la saisie de ses variantes. Ses rangs doivent être enregistrés à nouveau : choisir cette itération, « Rang », puis « Fermer ».</source>
        <translation>The ranking of actor %1 “%2”, iteration %3, disagrees with its white cards: its ranks were changed after its variants were entered. Its ranks must be stored again: choose this iteration, “Rank”, then “Close”.</translation>
    </message>
    <message>
        <source>Les rangs de ce rangement ne correspondent pas aux classes de ses cartes blanches (ils ont été changés après la saisie de ses variantes) : ses rangs doivent être enregistrés à nouveau (« Rang » dans la liste des acteurs, puis « Fermer »).</source>
        <translation>The ranks of this ranking disagree with the classes of its white cards (they were changed after its variants were entered): its ranks must be stored again (“Rank” in the list of actors, then “Close”).</translation>
    </message>
    <message>
        <source>Nombre de critères insuffisant : un projet compte au moins deux critères</source>
        <translation>Not enough criteria: a project has at least two criteria</translation>
    </message>
    <message>
        <source>la valeur de Z</source>
        <translation>the value of Z</translation>
    </message>
    <message>
        <source>le nombre de décimales</source>
        <translation>the number of decimals</translation>
    </message>
    <message>
        <source>la ligne « z » nomme la variante %1, que le rangement au-dessus n&apos;a pas</source>
        <translation>the “z” line names variant %1, which the ranking above does not have</translation>
    </message>
    <message>
        <source>une deuxième ligne « z » pour la variante %1</source>
        <translation>a second “z” line for variant %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur de Z (un nombre d&apos;au moins 1)</source>
        <translation>“%1” is not a value of Z (a number of at least 1)</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre de décimales (0, 1 ou 2)</source>
        <translation>“%1” is not a number of decimals (0, 1 or 2)</translation>
    </message>
</context>
<context>
    <name>kardo::ui::AboutBox</name>
    <message>
        <source>A propos du logiciel Kardo</source>
        <translation>About the Kardo software</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ActorBrowser</name>
    <message>
        <source>Liste des acteurs, iterations et variantes dans les archives</source>
        <translation>List of the actors, iterations and variants in the archives</translation>
    </message>
    <message>
        <source>Liste  Acteurs</source>
        <translation>Actors</translation>
    </message>
    <message>
        <source>(max 50)</source>
        <translation>(max 50)</translation>
    </message>
    <message>
        <source>Liste   Itérations</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>(max 20)</source>
        <translation>(max 20)</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Liste   Variantes</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>(max 10)</source>
        <translation>(max 10)</translation>
    </message>
    <message>
        <source>Interv.</source>
        <translation>Interv.</translation>
    </message>
    <message>
        <source>Résult.</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ActorDialog</name>
    <message>
        <source>Identification de l&apos;acteur</source>
        <translation>Identification of the actor</translation>
    </message>
    <message>
        <source>( Pour ajouter un  nouvel  acteur dans un projet</source>
        <translation>(To add a new actor to an existing project,</translation>
    </message>
    <message>
        <source>existant,  sélectionner l&apos;option EDITER ) </source>
        <translation>choose the “Edit” menu)</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Identification de l&apos;acteur</source>
        <comment>caption of the name field</comment>
        <translation>Actor name</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ActorsSummaryWindow</name>
    <message>
        <source>Groupe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Numéro - (Code) Intitulé</source>
        <translation>Number - (Code) Title</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Médiane</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Synthèse des acteurs : poids normés de tous les acteurs</source>
        <translation>Summary of the actors: normalized weights of every actor</translation>
    </message>
    <message>
        <source>Synthèse des acteurs</source>
        <translation>Summary of the actors</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Valeur &amp;Z = </source>
        <translation>Value of &amp;Z = </translation>
    </message>
    <message>
        <source>F&amp;ormat = </source>
        <translation>F&amp;ormat = </translation>
    </message>
    <message>
        <source>&amp;Afficher</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>Synthèse des poids normés par critère</source>
        <translation>Summary of the normalized weights by criterion</translation>
    </message>
    <message>
        <source>&amp;Graphique des étendues :</source>
        <translation>Chart of &amp;ranges:</translation>
    </message>
    <message>
        <source>Barre : du minimum au maximum
Trait noir : la moyenne</source>
        <translation>Bar: from the minimum to the maximum
Black line: the mean</translation>
    </message>
    <message>
        <source>Graphique des étendues</source>
        <translation>Chart of ranges</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Exporter…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>Le graphique des étendues ne peut pas être dessiné pour ce groupe.</source>
        <translation>The chart of ranges cannot be drawn for this group.</translation>
    </message>
    <message>
        <source>Rien à résumer : le projet ne contient encore aucune variante.</source>
        <translation>Nothing to sum up: the project holds no variant yet.</translation>
    </message>
    <message>
        <source>Aucune variante n&apos;a pu être calculée pour cette valeur de Z.</source>
        <translation>No variant could be calculated for this value of Z.</translation>
    </message>
    <message>
        <source>Calculs : %1</source>
        <translation>Calculations: %1</translation>
    </message>
    <message>
        <source>Calculs : %1    Échecs : %2</source>
        <translation>Calculations: %1    Failures: %2</translation>
    </message>
    <message>
        <source>Tous les acteurs</source>
        <translation>All actors</translation>
    </message>
    <message>
        <source>Cliquer d&apos;abord sur « Afficher ».</source>
        <translation>Click “Show” first.</translation>
    </message>
    <message>
        <source>Exporter la synthèse</source>
        <translation>Export the summary</translation>
    </message>
    <message>
        <source>synthese</source>
        <translation>summary</translation>
    </message>
    <message>
        <source>tous</source>
        <translation>All actors</translation>
    </message>
    <message>
        <source>Exporter en &amp;PDF…</source>
        <translation>Export as P&amp;DF…</translation>
    </message>
    <message>
        <source>Z en&amp;registré de chaque variante</source>
        <translation>Each variant&apos;s recor&amp;ded Z</translation>
    </message>
    <message>
        <source>Aucune variante n&apos;a de Z enregistré.</source>
        <translation>No variant has a recorded Z.</translation>
    </message>
    <message>
        <source>Calcul de la synthèse…</source>
        <translation>Calculating the summary…</translation>
    </message>
</context>
<context>
    <name>kardo::ui::CardTableScreen</name>
    <message>
        <source>Table des cartes</source>
        <translation>Card table</translation>
    </message>
    <message>
        <source>Acteur :</source>
        <translation>Actor:</translation>
    </message>
    <message>
        <source>Itération :</source>
        <translation>Iteration:</translation>
    </message>
    <message>
        <source>Variante :</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <source>Valeur de Z :</source>
        <translation>Value of Z:</translation>
    </message>
    <message>
        <source>Valeur de Z</source>
        <translation>Value of Z</translation>
    </message>
    <message>
        <source>Poids normés par critère</source>
        <translation>Normalized weights by criterion</translation>
    </message>
    <message>
        <source>Calcul</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image…</source>
        <translation>Save the image…</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>Les cartes ont été déplacées sans être validées. Laisser ces changements et ouvrir la table sur un autre rangement ?</source>
        <translation>Cards were moved and not validated. Drop these changes and open the table on another ranking?</translation>
    </message>
    <message>
        <source>Ce rangement a déjà des variantes : ses classes restent, « Valider » ajoute une variante.</source>
        <translation>This ranking already has variants: its classes stay, “Validate” adds a variant.</translation>
    </message>
    <message>
        <source>Glisser une carte sur une classe, entre deux classes ou au-delà d&apos;un bout.</source>
        <translation>Drag a card onto a class, between two classes or beyond either end.</translation>
    </message>
    <message>
        <source>Toutes les cartes sont dans une seule classe : les poids ne peuvent pas être calculés. Posez les cartes en deux classes au moins.</source>
        <translation>All the cards are in one class: the weights cannot be calculated. Lay the cards out in two classes at least.</translation>
    </message>
    <message>
        <source>Donnez la valeur de Z pour voir les poids.</source>
        <translation>Give the value of Z to see the weights.</translation>
    </message>
    <message>
        <source>La valeur de Z doit être un nombre de 1 ou plus (par exemple 2 ou 2,5).</source>
        <translation>The value of Z must be a number of 1 or more (for example 2 or 2.5).</translation>
    </message>
    <message>
        <source>Ce rangement a changé depuis que la table est ouverte : elle le montre de nouveau.</source>
        <translation>This ranking changed since the table was opened: the table shows it again.</translation>
    </message>
    <message>
        <source>Les cartes ont été déplacées sans être validées. Fermer la table sans garder ces changements ?</source>
        <translation>Cards were moved and not validated. Close the table without keeping these changes?</translation>
    </message>
    <message>
        <source>L&apos;image de la table n&apos;a pas pu être codée en PNG : %1</source>
        <translation>The image of the table could not be encoded as PNG: %1</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Image SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>table-cartes-%1-%2</source>
        <translation>card-table-%1-%2</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image de la table</source>
        <translation>Save the image of the table</translation>
    </message>
    <message>
        <source>Format : %1 décimales</source>
        <translation>Format: %1 decimals</translation>
    </message>
    <message>
        <source>Format : %1 décimale</source>
        <translation>Format: %1 decimal</translation>
    </message>
    <message>
        <source>Sur chaque carte : le poids non normé, puis le poids normé.</source>
        <translation>On each card: the non-normalized weight, then the normalized weight.</translation>
    </message>
</context>
<context>
    <name>kardo::ui::CardTableView</name>
    <message>
        <source>Carte %1 : %2 %3</source>
        <translation>Card %1: %2 %3</translation>
    </message>
    <message>
        <source>Table des cartes</source>
        <translation>Card table</translation>
    </message>
    <message>
        <source>Classe %1</source>
        <translation>Class %1</translation>
    </message>
    <message>
        <source>Classe %1, poids %2, poids normé %3</source>
        <translation>Class %1, weight %2, normalized weight %3</translation>
    </message>
    <message>
        <source>Cartes blanches entre les classes %1 et %2</source>
        <translation>White cards between classes %1 and %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ChartWindow</name>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Critères</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Image SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>histogramme-criteres</source>
        <translation>chart-criteria</translation>
    </message>
    <message>
        <source>histogramme-rangs</source>
        <translation>chart-ranks</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image du graphique</source>
        <translation>Save the chart&apos;s image</translation>
    </message>
    <message>
        <source>L&apos;image du graphique n&apos;a pas pu être codée en PNG : %1</source>
        <translation>The chart&apos;s image could not be encoded as PNG: %1</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image…</source>
        <translation>&amp;Save the image…</translation>
    </message>
    <message>
        <source>%1, itération %2, variante %3, Z = %4</source>
        <translation>%1, iteration %2, variant %3, Z = %4</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Poids Normés par critère sous forme d&apos;histogramme</source>
        <translation>Normalized Weights by criterion as a histogram</translation>
    </message>
    <message>
        <source>Histogramme des Poids Normés (par critère)</source>
        <translation>Normalized Weights (by criterion)</translation>
    </message>
    <message>
        <source>Acteur = </source>
        <translation>Actor = </translation>
    </message>
    <message>
        <source>Itération = </source>
        <translation>Iteration = </translation>
    </message>
    <message>
        <source>Variante = </source>
        <translation>Variant = </translation>
    </message>
    <message>
        <source>Format = </source>
        <translation>Format = </translation>
    </message>
    <message>
        <source>Valeur Z =</source>
        <translation>Z value =</translation>
    </message>
    <message>
        <source>Poids Normés par Rang sous forme d&apos;histogramme</source>
        <translation>Normalized Weights by Rank as a histogram</translation>
    </message>
    <message>
        <source>Histogramme des Poids Normés (par rang)</source>
        <translation>Normalized Weights (by rank)</translation>
    </message>
    <message>
        <source>Acteur =</source>
        <translation>Actor =</translation>
    </message>
    <message>
        <source>Itération =</source>
        <translation>Iteration =</translation>
    </message>
    <message>
        <source>Variante =</source>
        <translation>Variant =</translation>
    </message>
    <message>
        <source>Format =</source>
        <translation>Format =</translation>
    </message>
</context>
<context>
    <name>kardo::ui::CriteriaEntryScreen</name>
    <message>
        <source>Saisir les données relatives à chaque critère</source>
        <translation>Enter the data of each criterion</translation>
    </message>
    <message>
        <source>Saisie des Critères</source>
        <translation>Entry of the Criteria</translation>
    </message>
    <message>
        <source>Nombre de critères dans les archives  :</source>
        <translation>Number of criteria in the archives:</translation>
    </message>
    <message>
        <source>Intitulé du Critère  :</source>
        <translation>Criterion title:</translation>
    </message>
    <message>
        <source>Code du Critère :</source>
        <translation>Criterion code:</translation>
    </message>
    <message>
        <source>Numéro du Critère :</source>
        <translation>Criterion number:</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Fin Saisie</source>
        <translation>End Entry</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message numerus="yes">
        <source>Terminer la saisie des critères ? %n critères saisis.</source>
        <translation>
            <numerusform>End the entry of criteria? %n criterion entered.</numerusform>
            <numerusform>End the entry of criteria? %n criteria entered.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kardo::ui::CriteriaListWindow</name>
    <message>
        <source>Liste des critères dans les archives</source>
        <translation>List of the criteria in the archives</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kardo::ui::CriterionInformationDialog</name>
    <message>
        <source>Information relative à chaque critère</source>
        <translation>Information on each criterion</translation>
    </message>
    <message>
        <source>Information relative au critère </source>
        <translation>Information on criterion </translation>
    </message>
    <message>
        <source>Intitulé</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ExportDialog</name>
    <message>
        <source>Z doit être un nombre d&apos;au moins 1 : %1</source>
        <translation>Z must be a number of at least 1: %1</translation>
    </message>
    <message>
        <source>Z est trop grand : %1</source>
        <translation>Z is too large: %1</translation>
    </message>
    <message>
        <source>L&apos;intervalle de Z demande une borne basse, une borne haute et un pas : %1</source>
        <translation>The interval of Z needs a low bound, a high bound and a step: %1</translation>
    </message>
    <message>
        <source>Nombre trop long pour parcourir l&apos;intervalle de Z exactement : %1</source>
        <translation>Number too long to step through the interval of Z exactly: %1</translation>
    </message>
    <message>
        <source>Le pas de Z doit être positif : %1</source>
        <translation>The step of Z must be positive: %1</translation>
    </message>
    <message>
        <source>La borne haute de Z est inférieure à la borne basse : %1</source>
        <translation>The high bound of Z is below the low bound: %1</translation>
    </message>
    <message>
        <source>L&apos;intervalle de Z donnerait plus de %1 valeurs : %2</source>
        <translation>The interval of Z would give more than %1 values: %2</translation>
    </message>
    <message>
        <source>Valeur de Z refusée : %1</source>
        <translation>Value of Z refused: %1</translation>
    </message>
    <message>
        <source>Exporter les poids</source>
        <translation>Export the weights</translation>
    </message>
    <message>
        <source>Valeur de Z</source>
        <translation>Value of Z</translation>
    </message>
    <message>
        <source>&amp;Une valeur :</source>
        <translation>&amp;One value:</translation>
    </message>
    <message>
        <source>&amp;Intervalle :</source>
        <translation>&amp;Interval:</translation>
    </message>
    <message>
        <source>de</source>
        <translation>from</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>pas</source>
        <translation>step</translation>
    </message>
    <message>
        <source>Borne basse de Z</source>
        <translation>Low bound of Z</translation>
    </message>
    <message>
        <source>Borne haute de Z</source>
        <translation>High bound of Z</translation>
    </message>
    <message>
        <source>Pas de Z</source>
        <translation>Step of Z</translation>
    </message>
    <message>
        <source>F&amp;ormat (décimales) :</source>
        <translation>F&amp;ormat (decimals):</translation>
    </message>
    <message>
        <source>Lignes exportées</source>
        <translation>Rows exported</translation>
    </message>
    <message>
        <source>La &amp;variante courante</source>
        <translation>The current &amp;variant</translation>
    </message>
    <message>
        <source>Toutes les variantes de l&apos;&amp;acteur courant</source>
        <translation>Every variant of the current &amp;actor</translation>
    </message>
    <message>
        <source>Toutes les variantes de &amp;tous les acteurs</source>
        <translation>Every variant of every ac&amp;tor</translation>
    </message>
    <message>
        <source>Format du &amp;fichier :</source>
        <translation>&amp;File format:</translation>
    </message>
    <message>
        <source>csv (virgule, point décimal)</source>
        <translation>csv (comma, decimal point)</translation>
    </message>
    <message>
        <source>csv2 (point-virgule, virgule décimale)</source>
        <translation>csv2 (semicolon, decimal comma)</translation>
    </message>
    <message>
        <source>tsv (tabulation)</source>
        <translation>tsv (tab)</translation>
    </message>
    <message>
        <source>json</source>
        <translation>json</translation>
    </message>
    <message>
        <source>xmcda (XMCDA v3)</source>
        <translation>xmcda (XMCDA v3)</translation>
    </message>
    <message>
        <source>&amp;Exporter…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rien à exporter : le projet ne contient encore aucune variante.</source>
        <translation>Nothing to export: the project holds no variant yet.</translation>
    </message>
    <message>
        <source>Le calcul de l&apos;acteur %1 (itération %2, variante %3) pour Z = %4 a échoué : %5
Aucun fichier n&apos;a été écrit.</source>
        <translation>The calculation of actor %1 (iteration %2, variant %3) for Z = %4 failed: %5
No file was written.</translation>
    </message>
    <message>
        <source>Rien à exporter : aucune variante à calculer pour ce choix.</source>
        <translation>Nothing to export: no variant to calculate for this choice.</translation>
    </message>
    <message>
        <source>poids</source>
        <translation>weights</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>1 itération</source>
        <translation>1 iteration</translation>
    </message>
    <message>
        <source>%1 itérations</source>
        <translation>%1 iterations</translation>
    </message>
    <message>
        <source>1 variante</source>
        <translation>1 variant</translation>
    </message>
    <message>
        <source>%1 variantes</source>
        <translation>%1 variants</translation>
    </message>
    <message>
        <source>1 acteur</source>
        <translation>1 actor</translation>
    </message>
    <message>
        <source>%1 acteurs</source>
        <translation>%1 actors</translation>
    </message>
    <message>
        <source>La &amp;variante courante (%1, itération %2, variante %3)</source>
        <translation>The current &amp;variant (%1, iteration %2, variant %3)</translation>
    </message>
    <message>
        <source>Toutes les variantes de l&apos;&amp;acteur courant (%1 : aucune variante)</source>
        <translation>Every variant of the current &amp;actor (%1: no variant)</translation>
    </message>
    <message>
        <source>Toutes les variantes de l&apos;&amp;acteur courant (%1 : %2, %3)</source>
        <translation>Every variant of the current &amp;actor (%1: %2, %3)</translation>
    </message>
    <message>
        <source>Toutes les variantes de &amp;tous les acteurs (aucune variante)</source>
        <translation>Every variant of every ac&amp;tor (no variant)</translation>
    </message>
    <message>
        <source>Toutes les variantes de &amp;tous les acteurs (%1, %2)</source>
        <translation>Every variant of every ac&amp;tor (%1, %2)</translation>
    </message>
    <message>
        <source>La &amp;variante courante (aucune)</source>
        <translation>The current &amp;variant (none)</translation>
    </message>
    <message>
        <source>Toutes les variantes de l&apos;&amp;acteur courant (aucun)</source>
        <translation>Every variant of the current &amp;actor (none)</translation>
    </message>
    <message>
        <source>%1 (itération %2, variante %3)</source>
        <translation>%1 (iteration %2, variant %3)</translation>
    </message>
    <message>
        <source>%1 et 1 autre</source>
        <translation>%1 and 1 other</translation>
    </message>
    <message>
        <source>%1 et %2 autres</source>
        <translation>%1 and %2 others</translation>
    </message>
    <message>
        <source>Sans Z enregistré, laissée de côté : %1</source>
        <translation>Without a recorded Z, left out: %1</translation>
    </message>
    <message>
        <source>Sans Z enregistré, laissées de côté : %1</source>
        <translation>Without a recorded Z, left out: %1</translation>
    </message>
    <message>
        <source>Z en&amp;registré de chaque variante</source>
        <translation>Each variant&apos;s &amp;recorded Z</translation>
    </message>
    <message>
        <source>Rien à exporter : aucune variante de ce choix n&apos;a de Z enregistré.</source>
        <translation>Nothing to export: no variant of this choice has a recorded Z.</translation>
    </message>
    <message>
        <source>Calcul des poids à exporter…</source>
        <translation>Calculating the weights to export…</translation>
    </message>
</context>
<context>
    <name>kardo::ui::FormatNotice</name>
    <message>
        <source>Information sur le  &quot;Format&quot;</source>
        <translation>Information on the “Format”</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kardo::ui::HelpTexts</name>
    <message>
        <source>Comment peut-on remplir  la  page  relative 
à la saisie des critères ?
L&apos;interrogé doit introduire chaque critère un à un
Pour chacun des n critères, il doit saisir un intitu-
lé, un code (5 caractères   au  maximum)  et  un 
numéro.    Ce  numéro  est  un entier q  qui varie
de  1  à  n.  L&apos;ordre de la saisie du numéro  n&apos;est
pas important, mais cette entrée ne doit pas être
inférieure à 1 ni supérieure à n. Par la suite,  les
critères seront rangés dans l&apos;ordre croissant des
numéros.</source>
        <translation>How should the page for entering
the criteria be filled in?
The person interviewed enters the criteria
one at a time. For each of the n criteria,
type a title, a code (at most 5 characters)
and a number. The number is a whole number
q from 1 to n. The numbers may be entered
in any order, but none may be below 1 or
above n. The criteria are then listed in
increasing order of their numbers.</translation>
    </message>
    <message>
        <source>Comment peut-on remplir la colonne intitulée RANG ?
L&apos;interrogé doit regrouper les cartes correspondant  à des
critères de même poids  de  façon  à  constituer  des  pa-
quets d&apos;ex aequo qui seront le plus souvent réduits à une 
seule carte. Il doit ensuite ranger ces paquets d&apos;ex-aequo
par ordre croissant des poids. Le rang de  chaque  critère
est défini par la position du  paquet de  cartes   auquel  il
appartient : le ou les critères ex aequo  les  moins  impor-
tants reçoivent tous le Rang 1 ; le ou les critères qui vien-
nent ensuite reçoivent tous le Rang 2, etc. (cf. exemple).</source>
        <translation>How should the column headed RANK be filled in?
The person interviewed groups the cards of criteria that
carry the same weight into piles of tied criteria; most
often a pile holds a single card. The piles are then
put in increasing order of weight. The rank of each
criterion is the position of the pile that holds it: the
least important criterion or tied criteria all get Rank 1;
those that come next all get Rank 2, and so on (see the
example).</translation>
    </message>
    <message>
        <source>Considérons 5 critères (Cti, Ffst, Bvold,  RecE  et Ns)  re-
groupés en trois paquets d&apos;ex aequo : Cti, RecE puis Ffst
puis Bvold et Ns.  L&apos;interrogé doit ranger les paquets  par
ordre croissant en leur associant des entiers  consécutifs.
Puis, il doit associer à  chaque  critère  le  Rang  de  son 
paquet.</source>
        <translation>Take 5 criteria (Cti, Ffst, Bvold, RecE and Ns) grouped
into three piles of tied criteria: Cti and RecE, then Ffst,
then Bvold and Ns. The person interviewed puts the piles
in increasing order and numbers them with consecutive
whole numbers. Each criterion then gets the Rank of its
pile.</translation>
    </message>
    <message>
        <source>Numéro - (Code)  Intitulé                              RANG</source>
        <translation>Number - (Code)  Title                                 RANK</translation>
    </message>
    <message>
        <source>    1 - (Cti) Coûts d&apos;implantation                        3  
      2 - (Ffst) Fiabilité et flexibilité  du système     1
      3 - (Bvold) Besoins en volume de décharge   2
      4 - (RecE) Récupération d&apos;énergie               3
      5 - (Ns) Nuisances                                     2 </source>
        <translation>    1 - (Cti) Installation costs                                 3  
      2 - (Ffst) System reliability and flexibility     1
      3 - (Bvold) Landfill volume needed               2
      4 - (RecE) Energy recovery                            3
      5 - (Ns) Nuisances                                          2 </translation>
    </message>
    <message>
        <source>Comment peut-on remplir la colonne INTERVALLES ?
L&apos;interrogé doit réfléchir sur le fait que deux classes de critè-
res  successives dans le rangement peuvent avoir à ses yeux
des importances plus ou moins proches.  Afin  que  le  calcul 
des poids reflète convenablement ces plus ou  moins  grands
écarts d&apos;importance, l&apos;interrogé doit insérer  des  cartes  blan-
ches entre deux cartes (ou paquets  de  cartes)  successives
en nombre d&apos;autant plus élevé que cet écart d&apos;importance est
plus grand.  Pas de carte blanche  signifie  que  les  critères 
n&apos;ont pas le même poids mais que l&apos;écart est en  somme  mini-
mal.  Une carte blanche signifie un écart double du  minimum
correspondant à l&apos;absence de  carte  blanche.   Deux  cartes 
blanches correspondent à un écart triple, etc.</source>
        <translation>How should the INTERVALS column be filled in?
The person interviewed considers that two successive classes
of criteria in the ranking may, in his or her view, be closer
or further apart in importance. So that the calculated
weights reflect these larger or smaller differences, white
cards are placed between two successive cards (or piles of
cards): the larger the difference in importance, the more
white cards. No white card means that the criteria do not
have the same weight but that the difference is the smallest
possible. One white card means a difference twice that
smallest one (no white card); two white cards mean a
difference three times as large, and so on.</translation>
    </message>
    <message>
        <source>Comment peut-on remplir la page &quot;Saisie de z&quot;  ?
La valeur de z représente le rapport entre le poids
du critère le plus important et le poids du critère le
moins important.  Il faut que  l&apos;interrogé  dise  com-
bien de fois le  premier critère (c&apos;est-à-dire  le plus
important) est plus  important que le  dernier.  L&apos;in-
terrogé  a  trois  alternatives.  Il doit    chosir  une
seule alternative  et  remplir   la (les)  case(s)   en 
face du choix effectué.</source>
        <translation>How should the page for entering Z be filled in?
The ratio Z is the ratio between the weight of the
most important criterion and the weight of the least
important one. The person interviewed says how many
times the first criterion (the most important one) is
more important than the last. There are three ways
to give it: choose only one of them and fill in the
field(s) next to the choice made.</translation>
    </message>
    <message>
        <source>Information !
Avant  de  déterminer   les  poids, 
n&apos;oubliez surtout pas de définir le
&quot;Format&quot; dans la partie &quot;Options&quot;
du Menu   Principal.     Ce  format 
concerne le nombre  de  décima-
les de chaque  poids  après  nor- 
malisation   (total 100).    L&apos;option 
par   défault   comporte  1   chiffre
après la  virgule.    Vous   pouvez 
demander   2   ou   0   chiffres.</source>
        <translation>Information!
Before the weights are worked out,
do not forget to set the “Format”
under “Options” in the Main Menu.
The format is the number of
decimals of each weight once it
is normalized (total 100). The
default is 1 digit after the
decimal separator. You may ask
for 2 or 0 digits.</translation>
    </message>
    <message>
        <source>Pondération des critères des méthodes
ELECTRE par la technique des cartes.
Conçu et réalisé par l&apos;équipe de
développement du logiciel Kardo.
Tous droits réservés.</source>
        <translation>Weighting the criteria of ELECTRE
methods by the card technique.
Designed and written by the Kardo
software development team.
All rights reserved.</translation>
    </message>
</context>
<context>
    <name>kardo::ui::HelpWindow</name>
    <message>
        <source>Aide à la saisie des critères</source>
        <translation>Help on entering the criteria</translation>
    </message>
    <message>
        <source>Aide à la colonne RANG</source>
        <translation>Help on the RANK column</translation>
    </message>
    <message>
        <source>Aide à la saisie de Z</source>
        <translation>Help on entering Z</translation>
    </message>
    <message>
        <source>Aide au tableau des Intervalles</source>
        <translation>Help on the table of Intervals</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
</context>
<context>
    <name>kardo::ui::KardoForm</name>
    <message>
        <source>Mémoire insuffisante : l&apos;opération n&apos;a pas pu se terminer.</source>
        <translation>Not enough memory: the operation could not be completed.</translation>
    </message>
    <message>
        <source>Erreur inattendue : </source>
        <translation>Unexpected error: </translation>
    </message>
</context>
<context>
    <name>kardo::ui::LastNumberNotice</name>
    <message>
        <source>Les nouvelles itérations ou variantes sont introduites</source>
        <translation>New iterations or variants are entered after</translation>
    </message>
    <message>
        <source>après avoir choisi le dernier numéro figurant dans les</source>
        <translation>choosing the last number shown in the</translation>
    </message>
    <message>
        <source>listes respectives.</source>
        <translation>respective lists.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kardo::ui::MainMenuWindow</name>
    <message>
        <source>Menu principal de la méthode Kardo </source>
        <translation>Main menu of the Kardo method </translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Sauver</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Ajouter Acteur</source>
        <translation>&amp;Add Actor</translation>
    </message>
    <message>
        <source>A&amp;fficher Archives</source>
        <translation>&amp;Show Archives</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Recherche acteur</source>
        <translation>Find &amp;actor</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Valeur de Z ...</source>
        <translation>&amp;Value of Z…</translation>
    </message>
    <message>
        <source>&amp;Résultats</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>&amp;Histogramme</source>
        <translation>&amp;Histogram</translation>
    </message>
    <message>
        <source>&amp;Tableau</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;A propos de Kardo</source>
        <translation>&amp;About Kardo</translation>
    </message>
    <message>
        <source>N&apos;oubliez pas de sauver vos données</source>
        <translation>Do not forget to save your data</translation>
    </message>
    <message>
        <source>&amp;Exporter les poids…</source>
        <translation>&amp;Export the weights…</translation>
    </message>
    <message>
        <source>&amp;Synthèse des acteurs</source>
        <translation>&amp;Summary of the actors</translation>
    </message>
    <message>
        <source>&amp;Liste des Critères</source>
        <translation>&amp;List of Criteria</translation>
    </message>
    <message>
        <source>&amp;Tableau des Résultats</source>
        <translation>&amp;Table of Results</translation>
    </message>
    <message>
        <source>&amp;0 Chiffres</source>
        <translation>&amp;0 Digits</translation>
    </message>
    <message>
        <source>&amp;1 Chiffre (défaut)</source>
        <translation>&amp;1 Digit (default)</translation>
    </message>
    <message>
        <source>&amp;2 Chiffres</source>
        <translation>&amp;2 Digits</translation>
    </message>
    <message>
        <source>par &amp;critère</source>
        <translation>by &amp;criterion</translation>
    </message>
    <message>
        <source>par &amp;rang</source>
        <translation>by &amp;rank</translation>
    </message>
    <message>
        <source>&amp;Table des cartes</source>
        <translation>&amp;Card table</translation>
    </message>
    <message>
        <source>Exporter le rapport en &amp;PDF…</source>
        <translation>Export the &amp;report as PDF…</translation>
    </message>
</context>
<context>
    <name>kardo::ui::MessageSink</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>kardo::ui::OpenProjectDialog</name>
    <message>
        <source>Ouvrir un fichier de données *.pdo</source>
        <translation>Open a data file *.pdo</translation>
    </message>
    <message>
        <source>Si vous avez un projet en cours assurez-vous qu&apos;il est sauvegardé avant de cliquer sur</source>
        <translation>If a project is open, make sure that it has been saved before you click</translation>
    </message>
    <message>
        <source>le bouton &quot;Continuer&quot;, car ce projet sera effacé.</source>
        <translation>the “Continue” button, for that project will be cleared.</translation>
    </message>
    <message>
        <source>Fichiers Kardo  (*.pdo)|*.pdo</source>
        <translation>Kardo files (*.pdo)|*.pdo</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Choisir un fichier ou Fermer s&apos;il n&apos;existe pas de fichier</source>
        <translation>Choose a file, or “Close” if there is no file</translation>
    </message>
</context>
<context>
    <name>kardo::ui::PresentationPage</name>
    <message>
        <source>Page de présentation</source>
        <translation>Welcome page</translation>
    </message>
    <message>
        <source>Logiciel Kardo </source>
        <translation>Kardo Software </translation>
    </message>
    <message>
        <source>(Version 2.2,   septembre 1998)</source>
        <translation>(Version 2.2, September 1998)</translation>
    </message>
    <message>
        <source>Kardo est un outil d&apos;aide à la décision consacré à</source>
        <translation>Kardo is a decision-aiding tool devoted to</translation>
    </message>
    <message>
        <source>la   valorisation    des  poids  dans  les   méthodes </source>
        <translation>the valuation of weights in the ELECTRE</translation>
    </message>
    <message>
        <source>ELECTRE par la technique des Paquets de Cartes </source>
        <translation>methods by the technique of Card Decks</translation>
    </message>
    <message>
        <source>Méthode : la technique des cartes, telle qu&apos;elle</source>
        <translation>Method: the card technique, as it is</translation>
    </message>
    <message>
        <source>est pratiquée en aide multicritère à la décision.</source>
        <translation>practised in multi-criteria decision aiding.</translation>
    </message>
    <message>
        <source>Programme : conçu et réalisé par l&apos;équipe</source>
        <translation>Program: designed and written by the</translation>
    </message>
    <message>
        <source>de développement du logiciel Kardo.</source>
        <translation>Kardo software development team.</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Accès au Menu Principal</source>
        <translation>Go to the Main Menu</translation>
    </message>
</context>
<context>
    <name>kardo::ui::Printing</name>
    <message>
        <source>Aucune imprimante par défaut n&apos;est installée : impression impossible.</source>
        <translation>No default printer is installed: nothing can be printed.</translation>
    </message>
    <message>
        <source>L&apos;imprimante par défaut « %1 » est introuvable : impression impossible.</source>
        <translation>The default printer “%1” cannot be found: nothing can be printed.</translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » est arrêtée ou en erreur : impression impossible.</source>
        <translation>The printer “%1” is stopped or in error: nothing can be printed.</translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » n&apos;accepte pas de travaux d&apos;impression : impression impossible.</source>
        <translation>The printer “%1” does not accept print jobs: nothing can be printed.</translation>
    </message>
    <message>
        <source>L&apos;impression de « %1 » n&apos;a pas pu commencer sur l&apos;imprimante « %2 ».</source>
        <translation>Printing “%1” could not start on the printer “%2”.</translation>
    </message>
    <message>
        <source>L&apos;impression de « %1 » n&apos;a pas pu se terminer : l&apos;imprimante « %2 » n&apos;a pas reçu le document.</source>
        <translation>Printing “%1” could not finish: the printer “%2” did not receive the document.</translation>
    </message>
    <message>
        <source>%1 (Page %2)</source>
        <translation>%1 (Page %2)</translation>
    </message>
    <message>
        <source>Liste des Critères</source>
        <translation>List of Criteria</translation>
    </message>
    <message>
        <source>Tableau des Résultats</source>
        <translation>Table of Results</translation>
    </message>
    <message>
        <source>Rien n&apos;a été imprimé : le dernier calcul des poids a échoué.</source>
        <translation>Nothing was printed: the last calculation of the weights failed.</translation>
    </message>
    <message>
        <source>Rien n&apos;a été imprimé : le tableau des résultats est vide.</source>
        <translation>Nothing was printed: the results table is empty.</translation>
    </message>
    <message>
        <source>Rien n&apos;a été imprimé : le tableau des résultats n&apos;est pas celui du classement en cours ; calculez d&apos;abord ses poids (« Valeur de Z ... », « Afficher »).</source>
        <translation>Nothing was printed: the results table is not that of the ranking in hand; calculate its weights first (“Value of Z…”, “Show”).</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ProjectFileBrowser</name>
    <message>
        <source>Le dossier « %1 » ne peut pas devenir le dossier de travail.</source>
        <translation>The folder “%1” cannot become the working folder.</translation>
    </message>
    <message>
        <source>Le dossier « %1 » n&apos;est plus accessible : choisissez un autre dossier.</source>
        <translation>The folder “%1” can no longer be reached: choose another folder.</translation>
    </message>
    <message>
        <source>Le dossier « %1 » n&apos;existe plus : il a été supprimé, ou remplacé par un autre du même nom. Choisissez un dossier dans la liste.</source>
        <translation>The folder “%1” no longer exists: it was deleted, or replaced by another of the same name. Choose a folder in the list.</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ProjectRecovery</name>
    <message>
        <source>ni XDG_STATE_HOME ni HOME ne donnent le dossier des copies de récupération</source>
        <translation>neither XDG_STATE_HOME nor HOME gives the folder of the recovery copies</translation>
    </message>
    <message>
        <source>le dossier « %1 » ne peut pas être créé (%2)</source>
        <translation>the folder “%1” cannot be created (%2)</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un dossier</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>le dossier « %1 » appartient à un autre utilisateur</source>
        <translation>the folder “%1” belongs to another user</translation>
    </message>
    <message>
        <source>aucun verrou ne peut être créé dans « %1 » (%2)</source>
        <translation>no lock can be created in “%1” (%2)</translation>
    </message>
    <message>
        <source>« %1 » ne peut pas être renommé (%2)</source>
        <translation>“%1” cannot be renamed (%2)</translation>
    </message>
    <message>
        <source>« %1 » ne peut pas être supprimé (%2)</source>
        <translation>“%1” cannot be removed (%2)</translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>La copie de récupération du projet n&apos;a pas pu être écrite : %1
Sauvez le projet pour ne pas perdre ce qui n&apos;est pas sauvé.</source>
        <translation>The recovery copy of the project could not be written: %1
Save the project so as not to lose what is not saved.</translation>
    </message>
    <message>
        <source>le fichier est trop grand</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>sa dernière ligne ne donne ni la date ni le dossier</source>
        <translation>its last line gives neither the date nor the folder</translation>
    </message>
    <message>
        <source>Une copie de récupération illisible a été trouvée : %1
Elle est gardée dans le fichier « %2 ».</source>
        <translation>An unreadable recovery copy was found: %1
It is kept in the file “%2”.</translation>
    </message>
    <message>
        <source>Un projet non sauvé a été retrouvé (%1 critères, %2 acteurs, %3, dossier %4). Le récupérer ?</source>
        <translation>An unsaved project was found (%1 criteria, %2 actors, %3, folder %4). Recover it?</translation>
    </message>
    <message>
        <source>Le projet non sauvé est gardé dans le fichier « %1 ».</source>
        <translation>The unsaved project is kept in the file “%1”.</translation>
    </message>
    <message>
        <source>Le dossier « %1 » n&apos;est plus accessible : le projet récupéré est ouvert dans le dossier « %2 ».</source>
        <translation>The folder “%1” can no longer be reached: the recovered project is opened in the folder “%2”.</translation>
    </message>
</context>
<context>
    <name>kardo::ui::QuestionDialog</name>
    <message>
        <source>Eventuelle entrée de nouvelles iterations</source>
        <translation>Entry of further iterations</translation>
    </message>
    <message>
        <source>Voulez-vous saisir d&apos;autres rangements ?</source>
        <translation>Do you want to enter other rankings?</translation>
    </message>
    <message>
        <source>Introduction de nouvelles variantes</source>
        <translation>Entry of new variants</translation>
    </message>
    <message>
        <source>Avez-vous d&apos;autres alternatives</source>
        <translation>Do you have other variants</translation>
    </message>
    <message>
        <source>en terme de cartes  blanches ?</source>
        <translation>of the white cards?</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>kardo::ui::RankDialog</name>
    <message>
        <source>Saisie des RANGS</source>
        <translation>Entry of the RANKS</translation>
    </message>
    <message>
        <source>Critère </source>
        <translation>Criterion </translation>
    </message>
    <message>
        <source>Rang : </source>
        <translation>Rank: </translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>kardo::ui::RankExampleWindow</name>
    <message>
        <source>Exemple pour le tableau des RANGs</source>
        <translation>Example for the table of RANKs</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kardo::ui::RankTableScreen</name>
    <message>
        <source>Saisie du rang relatif à chaque critère pris séparément</source>
        <translation>Entry of the rank of each criterion taken on its own</translation>
    </message>
    <message>
        <source>Tableau des Rangs</source>
        <translation>Table of Ranks</translation>
    </message>
    <message>
        <source>Acteur : </source>
        <translation>Actor: </translation>
    </message>
    <message>
        <source>Itération :</source>
        <translation>Iteration:</translation>
    </message>
    <message>
        <source>Pour introduire le rang de chaque critère : Choisir la ligne et cliquer sur le bouton RANG</source>
        <translation>To enter the rank of a criterion: choose its line and click the “Rank” button</translation>
    </message>
    <message>
        <source>Pour plus d&apos;information sur un critère :  Choisir la ligne et cliquer sur le bouton INFORMATION</source>
        <translation>For more information on a criterion: choose its line and click the “Information” button</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Numéro - (Code) Intitulé</source>
        <translation>Number - (Code) Title</translation>
    </message>
    <message>
        <source>RANG</source>
        <translation>RANK</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Choisir une Ligne</source>
        <translation>Choose a Line</translation>
    </message>
    <message>
        <source>Le nombre de classes a changé et ce rangement a une variante de cartes blanches. Enregistrer ces rangs comme un nouveau rangement ?</source>
        <translation>The number of classes has changed and this ranking has one white-card variant. Store these ranks as a new ranking?</translation>
    </message>
    <message numerus="yes">
        <source>Le nombre de classes a changé et ce rangement a %n variantes de cartes blanches. Enregistrer ces rangs comme un nouveau rangement ?</source>
        <translation>
            <numerusform>The number of classes has changed and this ranking has %n white-card variant. Store these ranks as a new ranking?</numerusform>
            <numerusform>The number of classes has changed and this ranking has %n white-card variants. Store these ranks as a new ranking?</numerusform>
        </translation>
    </message>
    <message>
        <source>Table des cartes</source>
        <translation>Card table</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ReportPdf</name>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Le document PDF n&apos;a pas pu être composé : rien n&apos;a été écrit.</source>
        <translation>The PDF document could not be made: nothing was written.</translation>
    </message>
    <message>
        <source>Rien n&apos;a été exporté : le dernier calcul des poids a échoué.</source>
        <translation>Nothing was exported: the last calculation of the weights failed.</translation>
    </message>
    <message>
        <source>Rien n&apos;a été exporté : le tableau des résultats n&apos;est pas celui du classement en cours ; calculez d&apos;abord ses poids (« Valeur de Z ... », « Afficher »).</source>
        <translation>Nothing was exported: the results table is not that of the ranking in hand; calculate its weights first (“Value of Z…”, “Show”).</translation>
    </message>
    <message>
        <source>Rien n&apos;a été exporté : le tableau des résultats est vide.</source>
        <translation>Nothing was exported: the results table is empty.</translation>
    </message>
    <message>
        <source>rapport</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Exporter le rapport en PDF</source>
        <translation>Export the report as PDF</translation>
    </message>
    <message>
        <source>Exporter la synthèse en PDF</source>
        <translation>Export the summary as PDF</translation>
    </message>
    <message>
        <source>synthese</source>
        <translation>summary</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ResultsTableWindow</name>
    <message>
        <source>Tableau des résultats : &quot;poids non normés&quot; et &quot;poids normés&quot;</source>
        <translation>Table of results: “non-normalized weights” and “normalized weights”</translation>
    </message>
    <message>
        <source>Tableau des Résultats</source>
        <translation>Table of Results</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Acteur = </source>
        <translation>Actor = </translation>
    </message>
    <message>
        <source>Itération = </source>
        <translation>Iteration = </translation>
    </message>
    <message>
        <source>Variante =</source>
        <translation>Variant =</translation>
    </message>
    <message>
        <source>Format = </source>
        <translation>Format = </translation>
    </message>
    <message>
        <source>Valeur Z =</source>
        <translation>Z value =</translation>
    </message>
    <message>
        <source>  Poids non        Poids</source>
        <translation>       Non-</translation>
    </message>
    <message>
        <source>Numéro - (Code)  Intitulé                         Rang   Intervalle     Normés        Normés</source>
        <translation>Number - (Code)  Title                             Rank     Interval     normalized  Normalized</translation>
    </message>
</context>
<context>
    <name>kardo::ui::SaveChooser</name>
    <message>
        <source>Remplacer .%1 par .%2 ?</source>
        <translation>Replace .%1 with .%2?</translation>
    </message>
</context>
<context>
    <name>kardo::ui::SaveProjectDialog</name>
    <message>
        <source>Sauvegarde des données dans un fichier *.pdo</source>
        <translation>Saving the data in a file *.pdo</translation>
    </message>
    <message>
        <source>Introduire le nom du fichier</source>
        <translation>Type the name of the file</translation>
    </message>
    <message>
        <source>(Max. 8 caractères)</source>
        <translation>(Max. 8 characters)</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Avant de cliquer sur le bouton &apos;&apos;Continuer&apos;&apos; assurez-vous qu&apos;il n&apos;existe</source>
        <translation>Before you click the “Continue” button, make sure that there is</translation>
    </message>
    <message>
        <source>pas d&apos;autre fichier avec le même nom, car ce fichier sera effacé.</source>
        <translation>no other file with the same name, for that file would be overwritten.</translation>
    </message>
    <message>
        <source>Fichiers Kardo (*.pdo)|*.pdo</source>
        <translation>Kardo files (*.pdo)|*.pdo</translation>
    </message>
</context>
<context>
    <name>kardo::ui::Unsaved</name>
    <message>
        <source>Le projet n&apos;a pas été sauvé. Continuer sans sauver ?</source>
        <translation>The project has not been saved. Continue without saving?</translation>
    </message>
</context>
<context>
    <name>kardo::ui::WhiteCardCountDialog</name>
    <message>
        <source>Saisie du nombre de cartes blanches</source>
        <translation>Entry of the number of white cards</translation>
    </message>
    <message>
        <source>Combien y-a-t&apos;il de cartes  blanches</source>
        <translation>How many white cards are there</translation>
    </message>
    <message>
        <source>entre ces deux paquets de critères ? </source>
        <translation>between these two piles of criteria? </translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>kardo::ui::WhiteCardTableScreen</name>
    <message>
        <source>Saisie des cartes blanches entre deux classes voisines</source>
        <translation>Entry of the white cards between two neighbouring classes</translation>
    </message>
    <message>
        <source>Tableau des Intervalles</source>
        <translation>Table of Intervals</translation>
    </message>
    <message>
        <source>Acteur : </source>
        <translation>Actor: </translation>
    </message>
    <message>
        <source>Itération : </source>
        <translation>Iteration: </translation>
    </message>
    <message>
        <source>Variante : </source>
        <translation>Variant: </translation>
    </message>
    <message>
        <source>Pour introduire le nombre de cartes blanches : Choisir une ligne entre classes </source>
        <translation>To enter the number of white cards: choose a line between two classes </translation>
    </message>
    <message>
        <source>et cliquer sur le bouton INTERVALLE</source>
        <translation>and click the “Interval” button</translation>
    </message>
    <message>
        <source>Intervalle</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Numéro - Code (Intitulé)</source>
        <translation>Number - Code (Title)</translation>
    </message>
    <message>
        <source>RANG</source>
        <translation>RANK</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>#cartes blanches</source>
        <translation>#white cards</translation>
    </message>
</context>
<context>
    <name>kardo::ui::WhiteCardTotalDialog</name>
    <message>
        <source>Confirmation du nombre de cartes blanches</source>
        <translation>Confirmation of the number of white cards</translation>
    </message>
    <message>
        <source>Quel est le nombre total </source>
        <translation>What is the total number </translation>
    </message>
    <message>
        <source>de cartes blanches ? </source>
        <translation>of white cards? </translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kardo::ui::WorkProgress</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kardo::ui::ZScreen</name>
    <message>
        <source>Saisie des valeurs du rapport Z</source>
        <translation>Entry of the values of the ratio Z</translation>
    </message>
    <message>
        <source>Saisie des valeurs du ratio z </source>
        <translation>Entry of the values of the ratio Z </translation>
    </message>
    <message>
        <source>1 valeur </source>
        <translation>1 value </translation>
    </message>
    <message>
        <source>1 valeur</source>
        <translation>1 value</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Intervalle</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>3 valeurs</source>
        <translation>3 values</translation>
    </message>
    <message>
        <source>Afficher</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>  Erreur!</source>
        <translation>  Error!</translation>
    </message>
</context>
</TS>
