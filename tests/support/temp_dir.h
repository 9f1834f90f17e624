/*
 * Gives a test a directory of its own and a way to run from a chosen current directory. TTempDir
 * creates the directory, Write puts files in it, and the destructor deletes everything;
 * TCurrentDirectory remembers the old path before it switches and returns there when destroyed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

// A fresh directory under the system's temporary folder, removed with its
// contents at the end of the test.
class TTempDir {
public:
    TTempDir()
    {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = std::filesystem::temp_directory_path() / ("mordovia-test-" + std::to_string(random()));
            // False means the name is taken, so another number is tried; a real error, such as a
            // missing parent, throws at once.
            if (std::filesystem::create_directory(path_)) return;
        }
        throw std::runtime_error("no fresh temporary directory");
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    ~TTempDir()
    {
        std::error_code ignored;
        // A directory left read-only by a test could not be emptied, so the owner's rights come
        // back first.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps "\r\n" and every other byte as given on Windows too.
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::filesystem::path path_;
};

// Changes the process's current directory for the lifetime of the object.
class TCurrentDirectory {
public:
    explicit TCurrentDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    TCurrentDirectory(const TCurrentDirectory&) = delete;
    TCurrentDirectory& operator=(const TCurrentDirectory&) = delete;
    ~TCurrentDirectory() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};
