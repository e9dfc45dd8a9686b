<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>kardo::Calc</name>
    <message>
        <source>Usage : pondo-calc --classes C1,...,Cn [--white W1,...,Wm-1] --z Z [--decimals 0|1|2]
        pondo-calc FICHIER.pdo --z Z [--z Z2 ...] [--z-range BAS:HAUT:PAS] [--decimals 0|1|2]
                   [--format report|csv|csv2|tsv|json|xmcda] [--summary]
        pondo-calc --version
        (chacune accepte --lang fr|en)

Calcule les poids des critères d&apos;un rangement par la technique des cartes.
  --classes   la classe de chaque critère 1..n, comme sur l&apos;écran des rangs
              (1 = la moins importante) ; de 2 à 49 critères
  --white     le nombre de cartes blanches entre chaque paire de classes
              voisines (m-1 nombres pour m classes ; 0 partout par défaut)
  --z         le rapport Z entre le critère le plus et le moins important
              (au moins 1 ; virgule ou point décimal) ; avec un fichier,
              peut être répété
  --z-range   avec un fichier : les valeurs BAS, BAS+PAS, ... jusqu&apos;à HAUT
              comprise, calculées exactement en décimal (2:10:0,5)
  --decimals  décimales des poids normés : 0, 1 ou 2 (1 par défaut)
  --format    report (par défaut : les tableaux de Pondois.log), csv (virgule,
              point décimal), csv2 (point-virgule, virgule décimale), tsv,
              json ou xmcda (XMCDA 3)
  --summary   au lieu des lignes : par critère, effectif, minimum, médiane,
              moyenne et maximum du poids normé, pour tous les acteurs puis
              pour chacun (tous les formats sauf xmcda)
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
passées. Colonnes de csv, csv2 et tsv (et clés de json) :
acteur,iteration,variante,z,decimales,numero,code,intitule,classe,poids,poids_norme

Statut de sortie : 0 si tout est calculé ; 1 si le calcul d&apos;une variante a
échoué (les autres sont écrites) ou si l&apos;écriture a échoué ; 2 pour une
ligne de commande refusée ou un fichier illisible (rien n&apos;est écrit sur la
sortie standard).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option --z est obligatoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option --classes ou un fichier de projet est obligatoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une classe manque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il faut au moins deux classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option --z est obligatoire (ou --z-range)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--classes et --white ne s&apos;emploient pas avec un fichier de projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(entrée standard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--summary ne s&apos;écrit pas au format xmcda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;entrée standard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;entrée standard est trop grande pour être un fichier de projet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>écriture impossible sur la sortie standard (disque plein ou sortie fermée) ; les résultats sont incomplets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option inconnue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argument inattendu : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option %1 attend une valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option %1 est donnée deux fois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--decimals vaut 0, 1 ou 2 : « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il faut de 2 à 49 critères (%1 donnés)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la classe du critère %1 n&apos;est pas un nombre entier : « %2 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la classe du critère %1 doit être comprise entre 1 et %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun critère ne porte la classe %1 : les classes doivent se suivre de 1 à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--white doit donner %1 nombre(s), un par intervalle entre deux classes voisines (%2 classes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre de cartes blanches illisible ou négatif : « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z doit être un nombre d&apos;au moins 1 : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z est trop grand : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 attend BAS:HAUT:PAS (par exemple 2:10:0,5) : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : nombre trop long pour être parcouru exactement : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : le pas doit être positif : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : la borne haute est inférieure à la borne basse : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 donnerait plus de %2 valeurs de Z : %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : valeur refusée : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format vaut report, csv, csv2, tsv, json ou xmcda : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ne s&apos;emploie qu&apos;avec un fichier de projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur interne, les résultats sont incomplets : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang vaut fr ou en : « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::CommandLine</name>
    <message>
        <source>Usage : pondo [--lang fr|en] [fichier.pdo]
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option --lang attend une valeur : fr ou en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option inconnue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang vaut fr ou en : « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un seul fichier projet peut être ouvert à la fois.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::Messages</name>
    <message>
        <source>une tabulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un retour chariot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un caractère de contrôle (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::text</name>
    <message>
        <source>l&apos;intitulé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le numéro d&apos;acteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre d&apos;itérations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le numéro d&apos;itération</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de variantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le numéro de variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intitulé du critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code du critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;acteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;intitulé du critère %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le code du critère %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le numéro du critère %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom de l&apos;acteur %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom de l&apos;acteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne %1 du tableau des résultats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur interne : %1 contient %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indice hors limites : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossible de créer un fichier dans ce dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur d&apos;écriture (disque plein ?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être remplacé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ses droits d&apos;accès n&apos;ont pas pu être conservés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trop de liens symboliques à suivre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>son dossier n&apos;est pas accessible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la barre « | » qui ferme %1 manque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre entier décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 n&apos;est pas entre %3 et %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne « %1 » ne suit aucune ligne « a »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne « %1 » ne suit aucune ligne « i »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de %1 critères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le numéro de la ligne « %1 » manque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le numéro de la ligne « %1 » a plus de deux caractères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la barre « | » qui ferme la liste manque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valeur manquante dans la liste (deux blancs de suite ou blanc devant la barre)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la valeur %1 est négative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de %1 valeurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de %1 acteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contient %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus de %1 noms d&apos;acteurs (lignes « d »)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rangs pour %2 critères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 débuts de classes pour %2 critères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nombres de cartes blanches au lieu de %2 (un par intervalle entre deux classes de l&apos;itération)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier « %1 », ligne %2 : %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplir la case &apos;Intitulé du critère&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplir la case &apos;Code du critère&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplir la case &apos;Code du critère &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplir la case &apos;Numéro du critère&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le caractère &apos;|&apos; n&apos;est pas permis dans l&apos;intitulé du critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le caractère &apos;|&apos; n&apos;est pas permis dans le code du critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce carácter n&apos;est pas permis comme numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro doit être 1,...,49</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce numéro est déjà dans les archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce numéro de critère est déjà dans les archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de critères insuffisant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numérotation incomplète : il manque le critère numéro %1 (les critères doivent être numérotés de 1 à %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il n&apos;y a qu&apos;un seul Rang?!...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certains critères n&apos;ont pas de Rang ?!...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir une ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette ligne ne peut pas être chosie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur! Le tableau en mentionne %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre maximal de variantes atteint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La case &apos;%1&apos; contient %2 : ce caractère n&apos;est pas permis, la case tient sur une seule ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le caractère %1 n&apos;est pas permis dans la case &apos;%2&apos; : le fichier de projet et le journal ne gardent que les caractères de Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donnez un autre nom à votre fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;a pas pu être enregistré : %2. Un fichier de ce nom déjà présent reste inchangé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier « %1 » est protégé en écriture ou appartient à un autre utilisateur : il n&apos;a pas été remplacé. Choisissez un autre nom ou un autre dossier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un fichier ordinaire : il n&apos;a pas été remplacé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;a pas pu être enregistré : %2. Il était écrit sur place (le dossier n&apos;accepte pas de nouveau fichier) et peut être incomplet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier « %1 » est introuvable : il n&apos;existe pas, ou a été supprimé ou renommé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un fichier ordinaire : seul un fichier de projet peut être ouvert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier « %1 » commence par une marque d&apos;encodage UTF-8 : un fichier de projet doit être enregistré en Windows-1252.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier « %1 » est trop grand pour être un fichier de projet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier « %1 » est vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier « %1 » se termine à la ligne %2 sans sa marque de fin « e ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de créer le fichier « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur d&apos;écriture dans le fichier « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier « %1 » pour y ajouter les résultats : il n&apos;existe plus ou n&apos;est pas accessible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier « %1 » pour y ajouter les résultats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté au fichier « %1 » : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le tableau des résultats ne contient que %1 lignes au lieu de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dépassement de capacité : nombre trop grand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opération invalide dans le calcul (résultat indéfini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division par zéro dans le calcul des poids : le classement n&apos;a qu&apos;une classe, ou un critère n&apos;appartient à aucune classe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de cartes blanches trop grand pour le calcul des poids.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de critères hors limites : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format des poids inconnu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids normé hors de l&apos;échelle de l&apos;histogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de critères invalide pour l&apos;histogramme : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids normé négatif : l&apos;histogramme ne peut pas être tracé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le rapport est trop long pour être imprimé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format inconnu : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::ChartForm</name>
    <message>
        <source>Poids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Considérons 5 critères (Cti, Ffst, Bvold,  RecE  et Ns)  re-
groupés en trois paquets d&apos;ex aequo : Cti, RecE puis Ffst
puis Bvold et Ns.  L&apos;interrogé doit ranger les paquets  par
ordre croissant en leur associant des entiers  consécutifs.
Puis, il doit associer à  chaque  critère  le  Rang  de  son 
paquet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro - (Code)  Intitulé                              RANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    1 - (Cti) Coûts d&apos;implantation                        3  
      2 - (Ffst) Fiabilité et flexibilité  du système     1
      3 - (Bvold) Besoins en volume de décharge   2
      4 - (RecE) Récupération d&apos;énergie               3
      5 - (Ns) Nuisances                                     2 </source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pondération des critères des méthodes
ELECTRE par la technique des cartes.
Conçu et réalisé par l&apos;équipe de
développement du logiciel Kardo.
Tous droits réservés.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::HelpWindow</name>
    <message>
        <source>Aide à la saisie des critères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide à la colonne RANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide à la saisie de Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide au tableau des Intervalles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::KardoForm</name>
    <message>
        <source>Mémoire insuffisante : l&apos;opération n&apos;a pas pu se terminer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur inattendue : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::Printing</name>
    <message>
        <source>Aucune imprimante par défaut n&apos;est installée : impression impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante par défaut « %1 » est introuvable : impression impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » est arrêtée ou en erreur : impression impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;imprimante « %1 » n&apos;accepte pas de travaux d&apos;impression : impression impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;impression de « %1 » n&apos;a pas pu commencer sur l&apos;imprimante « %2 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;impression de « %1 » n&apos;a pas pu se terminer : l&apos;imprimante « %2 » n&apos;a pas reçu le document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Page %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des Critères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau des Résultats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::ProjectFileBrowser</name>
    <message>
        <source>Le dossier « %1 » ne peut pas devenir le dossier de travail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier « %1 » n&apos;est plus accessible : choisissez un autre dossier.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::QuestionDialog</name>
    <message>
        <source>Eventuelle entrée de nouvelles iterations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous saisir d&apos;autres rangements ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction de nouvelles variantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avez-vous d&apos;autres alternatives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en terme de cartes  blanches ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TArchiveForm</name>
    <message>
        <source>Liste des critères dans les archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TGraph2Form</name>
    <message>
        <source>Poids Normés par Rang sous forme d&apos;histogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramme des Poids Normés (par rang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acteur =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itération =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur Z =</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TGraphForm</name>
    <message>
        <source>Poids Normés par critère sous forme d&apos;histogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramme des Poids Normés (par critère)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acteur = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itération = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur Z =</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TListeFichiersForm</name>
    <message>
        <source>Ouvrir un fichier de données *.pdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si vous avez un projet en cours assurez-vous qu&apos;il est sauvegardé avant de cliquer sur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le bouton &quot;Continuer&quot;, car ce projet sera effacé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichiers Kardo  (*.pdo)|*.pdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir un fichier ou Fermer s&apos;il n&apos;existe pas de fichier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoActeurForm</name>
    <message>
        <source>Liste des acteurs, iterations et variantes dans les archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste  Acteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max 50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste   Itérations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max 20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste   Variantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résult.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue10Boite</name>
    <message>
        <source>Identification de l&apos;acteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Pour ajouter un  nouvel  acteur dans un projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>existant,  sélectionner l&apos;option EDITER ) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue12Boite</name>
    <message>
        <source>Confirmation du nombre de cartes blanches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quel est le nombre total </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de cartes blanches ? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue13Boite</name>
    <message>
        <source>Information sur le  &quot;Format&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue14Boite</name>
    <message>
        <source>Saisie du nombre de cartes blanches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combien y-a-t&apos;il de cartes  blanches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entre ces deux paquets de critères ? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue1Boite</name>
    <message>
        <source>A propos du logiciel Kardo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue3Boite</name>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue4Boite</name>
    <message>
        <source>Exemple pour le tableau des RANGs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue5Boite</name>
    <message>
        <source>Saisie des valeurs du rapport Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie des valeurs du ratio z </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 valeur </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 valeurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue8Boite</name>
    <message>
        <source>Saisie des RANGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critère </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rang : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoDialogue9Boite</name>
    <message>
        <source>Information relative à chaque critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information relative au critère </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intitulé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoIntervalleForm</name>
    <message>
        <source>Saisie des cartes blanches entre deux classes voisines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau des Intervalles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acteur : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itération : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour introduire le nombre de cartes blanches : Choisir une ligne entre classes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>et cliquer sur le bouton INTERVALLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro - Code (Intitulé)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoIterVarForm</name>
    <message>
        <source>Les nouvelles itérations ou variantes sont introduites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>après avoir choisi le dernier numéro figurant dans les</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>listes respectives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoMenuForm</name>
    <message>
        <source>Menu principal de la méthode Kardo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sauver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des Critères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau des Résultats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ajouter Acteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;fficher Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recherche acteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Chiffres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Chiffre (défaut)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Chiffres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Valeur de Z ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Résultats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Histogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par rang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tableau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;A propos de Kardo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&apos;oubliez pas de sauver vos données</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoPresentForm</name>
    <message>
        <source>Page de présentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logiciel Kardo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Version 2.2,   septembre 1998)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kardo est un outil d&apos;aide à la décision consacré à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la   valorisation    des  poids  dans  les   méthodes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELECTRE par la technique des Paquets de Cartes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Méthode : la technique des cartes, telle qu&apos;elle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est pratiquée en aide multicritère à la décision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programme : conçu et réalisé par l&apos;équipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de développement du logiciel Kardo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accès au Menu Principal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoRangsForm</name>
    <message>
        <source>Saisie du rang relatif à chaque critère pris séparément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau des Rangs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acteur : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itération :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour introduire le rang de chaque critère : Choisir la ligne et cliquer sur le bouton RANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour plus d&apos;information sur un critère :  Choisir la ligne et cliquer sur le bouton INFORMATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro - (Code) Intitulé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir une Ligne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoResultatsForm</name>
    <message>
        <source>Tableau des résultats : &quot;poids non normés&quot; et &quot;poids normés&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau des Résultats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acteur = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Itération = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur Z =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Poids non        Poids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro - (Code)  Intitulé                         Rang   Intervalle     Normés        Normés</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoSaisieForm</name>
    <message>
        <source>Saisir les données relatives à chaque critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisie des Critères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de critères dans les archives  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intitulé du Critère  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code du Critère :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro du Critère :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin Saisie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kardo::ui::TPondoSauverForm</name>
    <message>
        <source>Sauvegarde des données dans un fichier *.pdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduire le nom du fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Max. 8 caractères)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avant de cliquer sur le bouton &apos;&apos;Continuer&apos;&apos; assurez-vous qu&apos;il n&apos;existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pas d&apos;autre fichier avec le même nom, car ce fichier sera effacé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichiers Kardo (*.pdo)|*.pdo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
