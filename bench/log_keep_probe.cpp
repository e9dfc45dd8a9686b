// What "Nouveau" and a load do with the old results log, over a log of any
// size: a sparse file of SIZE bytes (its header, a hole, a results block at
// its very end) in DIR is kept under its dated name and the log started
// again. proc_bench command measures its time and peak memory from
// outside; the kept file is removed at the end, so that runs may follow.
//
//   log_keep_probe DIR SIZE
//
// Exit status 0 when the old log was kept, 1 when it was not, 2 for a
// refused command line or a failure.
#include <sys/types.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/results_log.hpp"

int main(int argc, char** argv)
{
    unsigned long long size = 0;
    if (argc != 3 || std::from_chars(argv[2], argv[2] + std::string_view(argv[2]).size(), size).ec != std::errc()) {
        std::fputs("log_keep_probe DIR SIZE\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path log = std::filesystem::path(argv[1]) / kardo::kResultsLogName;
        std::string header;
        for (const std::string& line : kardo::resultsLogHeader())
            header += line + "\r\n";
        const std::string block = "\r\n" + std::string(80, '=') + "\r\n";
        if (size < header.size() + block.size()) {
            std::fputs("log_keep_probe: SIZE too small\n", stderr);
            return 2;
        }
        std::filesystem::remove(log);
        {
            std::ofstream out(log, std::ios::binary);
            out << header;
        }
        if (::truncate(log.c_str(), static_cast<off_t>(size - block.size())) != 0)
            return 2;
        {
            std::ofstream out(log, std::ios::binary | std::ios::app);
            out << block;
            if (!out)
                return 2;
        }
        const std::filesystem::path kept = kardo::startResultsLog(log, std::time(nullptr));
        if (kept.empty())
            return 1;
        std::filesystem::remove(kept);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "log_keep_probe: %s\n", e.what());
        return 2;
    }
}
