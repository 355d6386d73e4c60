#pragma once
// A folder of its own for a test's files, removed with everything in it when
// the test ends (read-only subfolders are made writable first).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tavro::test {

class PastaTemporaria {
public:
    PastaTemporaria() {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            caminho_ = base / ("tavro-teste-" + std::to_string(rd()));
            if (std::filesystem::create_directory(caminho_)) break;
        }
    }
    ~PastaTemporaria() {
        std::error_code e;
        for (auto it = std::filesystem::recursive_directory_iterator(caminho_, e);
             it != std::filesystem::recursive_directory_iterator(); it.increment(e))
            if (it->is_directory(e))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(caminho_, e);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::filesystem::path& Caminho() const { return caminho_; }
    /// The path of a file in the folder, as the program gets paths.
    std::string Arquivo(const std::string& nome) const { return (caminho_ / nome).string(); }

private:
    std::filesystem::path caminho_;
};

inline std::vector<std::uint8_t> LeBytes(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void EscreveBytes(const std::string& caminho, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace tavro::test
