// Cost of the end-of-frame settings commit: one transaction, fsync'd (WAL,
// synchronous=FULL), with 1 or 100 keys changed since the last commit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/services/SqliteSettingsStore.h"

namespace {

void BM_SettingsCommit(benchmark::State& state) {
    namespace fs = std::filesystem;
    // mkdtemp writes the chosen name over the X characters in place, so it needs this writable
    // string.
    std::string t = (fs::temp_directory_path() / "gb-bench-XXXXXX").string();
    const fs::path dir = ::mkdtemp(t.data());
    {
        // The store lives in this inner block so that it is closed before its folder is deleted.
        auto opened = plat::SqliteSettingsStore::open(dir);
        if (!opened.ok()) {
            state.SkipWithError(opened.error().c_str());
            return;
        }
        auto& store = *opened.value();
        const int changed = static_cast<int>(state.range(0));
        std::vector<std::string> keys;
        for (int k = 0; k < changed; ++k) keys.push_back("Vehicle" + std::to_string(k) + "Status");
        int frame = 0;
        for (auto _ : state) {
            // A new number each iteration makes every setInt a real change, so that commit has
            // rows to write.
            ++frame;
            for (auto& k : keys) store.setInt(k, frame);
            store.commit();
        }
        // Counting keys, not commits, lets the per-item rates for 1 and 100 keys be compared.
        state.SetItemsProcessed(state.iterations() * changed);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SettingsCommit)->Arg(1)->Arg(100);

}  // namespace
