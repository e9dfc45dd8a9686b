#pragma once
// The largest project the store can hold, for the benchmarks: 49 criteria
// with titles and codes at their full length, 50 actors with names of 10
// characters, 20 rankings each of 49 classes (one criterion per class), and
// 10 white-card variants per ranking: 10 000 variants in all.
#include <filesystem>

#include "core/store.hpp"

namespace kardo::bench {

// Fills `store` (cleared first) with that project. The rankings are
// shuffled by a fixed generator, so every run builds the same project.
void fillLargestProject(ProjectStore& store);

// Builds that project and writes it with the project-file writer.
void writeLargestProject(const std::filesystem::path& path);

// The number of variants that project holds.
inline constexpr int kLargestProjectVariants = kMaxActors * kMaxIterations * kMaxVariants;

}  // namespace kardo::bench
