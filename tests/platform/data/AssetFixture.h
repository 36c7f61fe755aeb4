/*
 * Gives a test its own assets folder on disk and a harness to run scenes in. The constructor
 * writes the basic files, opens the folder as the current assets and installs the scene loader;
 * tests then add files with write and load them by name.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/testing/Harness.h"

// A temporary assets folder with a small layer table and one audio clip, the
// loader installed as the scene source.
struct AssetFixture : ::testing::Test {
    std::filesystem::path root;
    plat::testing::Harness h;
    std::shared_ptr<plat::Assets> assets;

    AssetFixture() {
        std::random_device rd;
        // Two random numbers in the name keep test processes running at the same time out of each
        // other's folders.
        root = std::filesystem::temp_directory_path() / ("gb-assets-" + std::to_string(rd()) + std::to_string(rd()));
        write("config/layers.json",
              R"({"format": 1, "layers": [{"index": 0, "name": "Default"}, {"index": 8, "name": "Radar"}]})");
        write("audio/Beep.json", R"({"format": 1, "length": 0.5})");
        assets = plat::Assets::create(root);
        plat::Assets::setCurrent(assets);
        plat::SceneLoader::install(assets);
    }
    ~AssetFixture() override {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Creates missing parent folders and replaces an existing file, so a test can rewrite the same
    // path.
    void write(const std::string& rel, const std::string& text) {
        auto p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
};
