#include "calc_messages.hpp"

namespace kardo {
namespace {

std::string quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

}  // namespace

std::string zRefusalMessage(const ZRefusal& refusal, std::string_view option)
{
    const std::string value = quoted(refusal.text);
    switch (refusal.problem) {
    case ZProblem::None:
        break;
    case ZProblem::Unreadable:
    case ZProblem::BelowOne:
        return "Z doit être un nombre d'au moins 1 : " + value;
    case ZProblem::TooLarge:
        return "Z est trop grand : " + value;
    case ZProblem::RangeSyntax:
        return std::string(option) + " attend BAS:HAUT:PAS (par exemple 2:10:0,5) : " + value;
    case ZProblem::RangeTooPrecise:
        return std::string(option) + " : nombre trop long pour être parcouru exactement : " + value;
    case ZProblem::StepNotPositive:
        return std::string(option) + " : le pas doit être positif : " + value;
    case ZProblem::HighBelowLow:
        return std::string(option) + " : la borne haute est inférieure à la borne basse : " + value;
    case ZProblem::TooManyValues:
        return std::string(option) + " donnerait plus de " + std::to_string(kMaxZSweepValues) +
               " valeurs de Z : " + value;
    }
    return std::string(option) + " : valeur refusée : " + value;
}

std::string unknownFormatMessage(std::string_view name)
{
    return "--format vaut report, csv, csv2, tsv, json ou xmcda : " + quoted(name);
}

std::string summaryWithoutXmcdaMessage() { return "--summary ne s'écrit pas au format xmcda"; }

std::string fileOnlyOptionMessage(std::string_view option)
{
    return std::string(option) + " ne s'emploie qu'avec un fichier de projet";
}

std::string standardInputUnreadableMessage() { return "Impossible de lire l'entrée standard."; }

std::string standardInputTooLargeMessage()
{
    return "L'entrée standard est trop grande pour être un fichier de projet.";
}

std::string outputFailedMessage()
{
    return "écriture impossible sur la sortie standard (disque plein ou sortie fermée) ; les résultats sont "
           "incomplets";
}

std::string internalErrorMessage(std::string_view detail)
{
    return "erreur interne, les résultats sont incomplets : " + std::string(detail);
}

}  // namespace kardo
