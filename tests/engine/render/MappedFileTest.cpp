/*
 * Checks that a mapping holds a file's exact bytes, and that a path without any gives an empty
 * object, not a null pointer. Files are written to a temporary folder that lives as long as one
 * test.
 */
#include "engine/render/MappedFile.hpp"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's, so tests running side by side do not delete
        // each other's files.
        _folder =
            std::filesystem::temp_directory_path() /
            ("mapped-file-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = _folder / name;
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path _folder;
};

TEST_F(MappedFileTest, HoldsTheFilesBytesEvenAfterTheFileIsGone) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "font".
    const std::string bytes("font\0bytes\xff", 11);
    const std::filesystem::path path = Write("face.ttf", bytes);
    const auto file = MappedFile::Open(path);
    std::filesystem::remove(path);

    ASSERT_EQ(file->size(), bytes.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file->data()), file->size()), bytes);
}

TEST_F(MappedFileTest, WhatCannotBeMappedIsEmpty) {
    for (const std::filesystem::path& path : {_folder / "missing.ttf", Write("empty.ttf", ""), _folder}) {
        const auto file = MappedFile::Open(path);
        ASSERT_NE(file, nullptr) << path;
        EXPECT_TRUE(file->empty()) << path;
        EXPECT_EQ(file->data(), nullptr) << path;
    }
}

}  // namespace
}  // namespace engine
