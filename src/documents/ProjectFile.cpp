/*
 * Reads and writes a project as one fixed-size record of little-endian fields. GravaCampos and
 * LeCampos move each TProjeto member to or from its offset in the record through the Poe/Tira
 * helpers, and move the name through Windows-1252. LeArquivoProjeto reads at most one record's
 * worth of bytes, and RegistroDosBytes refuses a shorter input. GravaArquivoSeguro writes bytes to
 * a new temporary file beside the target, syncs it and renames it over the target. Failures become
 * FileError messages in Portuguese, built from errno by Motivo.
 */
#include "documents/ProjectFile.h"

#include "documents/Cp1252.h"
#include "base/Errors.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

namespace {

// ------------------------------------------------------------ little-endian

template <class T> void Poe(RegistroProjeto& r, std::size_t o, T valor) {
    using U = std::make_unsigned_t<T>;
    // Writes the low byte first at offset o, going through the unsigned type so a negative value
    // keeps its two's-complement bits; for example, int16 -2 becomes FE FF.
    const U u = static_cast<U>(valor);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        r[o + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

// Reassembles the bytes low first; the cast back to T restores a negative signed value from its
// bits.
template <class T> T Tira(const RegistroProjeto& r, std::size_t o) {
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u = static_cast<U>(u | (static_cast<U>(r[o + i]) << (8 * i)));
    return static_cast<T>(u);
}

// The double's bit pattern is stored as a 64-bit integer, so any value, NaN and infinities
// included, reads back bit for bit.
void PoeReal(RegistroProjeto& r, std::size_t o, double v) {
    Poe<std::uint64_t>(r, o, std::bit_cast<std::uint64_t>(v));
}

double TiraReal(const RegistroProjeto& r, std::size_t o) {
    return std::bit_cast<double>(Tira<std::uint64_t>(r, o));
}

void PoeBooleano(RegistroProjeto& r, std::size_t o, bool v) {
    r[o] = v ? 1 : 0;
}

// Any nonzero byte reads as true, while writing stores only 1 or 0.
bool TiraBooleano(const RegistroProjeto& r, std::size_t o) {
    return r[o] != 0;
}

// ------------------------------------------------------------ file errors

// The reason of a failed file operation in the user's words.
std::string Motivo(int erro) {
    // Common errno values get their own wording; any other falls back to the C library's text for
    // the code.
    switch (erro) {
    case ENOENT: return "a pasta ou o arquivo não existe";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case EACCES:
    case EPERM: return "sem permissão de acesso";
    case EROFS: return "o disco só permite leitura";
    case ENOSPC: return "o disco está cheio";
#ifdef EDQUOT
    case EDQUOT: return "a cota de disco acabou";
#endif
    case EFBIG: return "o arquivo ficaria grande demais";
    case EISDIR: return "já existe uma pasta com esse nome";
    case ENAMETOOLONG: return "o nome é longo demais";
    case EIO: return "erro de entrada e saída do disco";
    default: return std::strerror(erro);
    }
}

[[noreturn]] void FalhaAoAbrir(const std::string& caminho, const std::string& motivo) {
    throw FileError("Não foi possível abrir o projeto \"" + caminho + "\": " + motivo + ".");
}

[[noreturn]] void FalhaAoGravar(const std::string& caminho, const std::string& motivo) {
    throw FileError("Não foi possível salvar o projeto em \"" + caminho + "\": " + motivo +
                    ". Um arquivo que já existia com esse nome ficou como estava.");
}

// Closes a descriptor when its owner goes.
struct Descritor {
    // -1 means no descriptor is owned, so the destructor closes nothing.
    int fd = -1;
    explicit Descritor(int f) : fd(f) {}
    ~Descritor() {
        if (fd >= 0) ::close(fd);
    }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    /// Closes now and says whether the close (which may report a late write
    /// error) went well.
    bool Fecha() {
        // The field is cleared before closing, so the destructor never closes the same number
        // again, even when close fails.
        const int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }
};

// Example: "a/b.prj" gives "a", "/b.prj" gives "/", and a bare "b.prj" gives ".".
std::string Pasta(const std::string& caminho) {
    const auto barra = caminho.find_last_of('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return caminho.substr(0, barra);
}

// Loops because write may store fewer bytes than asked. An interrupted call is retried, and a
// zero-byte write is reported as a full disk so the caller has an errno to show.
bool EscreveTudo(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t feito = 0;
    while (feito < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + feito, bytes.size() - feito);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        feito += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void GravaCampos(const TProjeto& p, RegistroProjeto& r) {
    // The name is checked before any field is written, so r is untouched when the name is refused;
    // the message lists the characters that cannot be stored.
    const auto nome = Utf8ParaCp1252(p.NomeProjeto);
    if (!nome)
        throw FileError("O nome do projeto tem caracteres que o arquivo não guarda: " +
                        CaracteresForaDoCp1252(p.NomeProjeto));
    // One byte a character: the first 150 bytes are the first 150 characters.
    const std::size_t tamanho = std::min<std::size_t>(nome->size(), kNomeProjetoMax);
    // The length byte holds the stored count, at most kNomeProjetoMax; name bytes beyond that
    // count are not written here.
    r[campo::kTamanhoNome] = static_cast<std::uint8_t>(tamanho);
    for (std::size_t i = 0; i < tamanho; ++i)
        r[campo::kNome + i] = static_cast<std::uint8_t>((*nome)[i]);

    // Each member goes to its own fixed offset from campo, so only the offsets matter, not the
    // order of these calls.
    PoeReal(r, campo::kCompAmb1, p.CompAmb1);
    PoeReal(r, campo::kDistAmb1, p.DistAmb1);
    PoeReal(r, campo::kAltIniAmb1, p.AltIniAmb1);
    PoeReal(r, campo::kAltFinAmb1, p.AltFinAmb1);
    PoeReal(r, campo::kLargIniAmb1, p.LargIniAmb1);
    PoeReal(r, campo::kLargFinAmb1, p.LargFinAmb1);
    PoeBooleano(r, campo::kAmb2Ativo, p.Amb2Ativo);
    PoeReal(r, campo::kCompAmb2, p.CompAmb2);
    PoeReal(r, campo::kDistAmb2, p.DistAmb2);
    PoeReal(r, campo::kAltIniAmb2, p.AltIniAmb2);
    PoeReal(r, campo::kAltFinAmb2, p.AltFinAmb2);
    PoeBooleano(r, campo::kAmb3Ativo, p.Amb3Ativo);
    PoeReal(r, campo::kCompAmb3, p.CompAmb3);
    PoeReal(r, campo::kDistAmb3, p.DistAmb3);
    PoeReal(r, campo::kAltIniAmb3, p.AltIniAmb3);
    PoeReal(r, campo::kAltFinAmb3, p.AltFinAmb3);
    // Integer fields are written at the width given by the template argument, 32 or 16 bits,
    // whatever the member's own type.
    Poe<std::int32_t>(r, campo::kPosicaoXRigMm, p.PosicaoXRigMm);
    Poe<std::int32_t>(r, campo::kAlturaRigMm, p.AlturaRigMm);
    Poe<std::int16_t>(r, campo::kFuro, p.Furo);
    Poe<std::int16_t>(r, campo::kFixacao, p.Fixacao);
    Poe<std::int32_t>(r, campo::kQtdSubs, p.QtdSubs);
    Poe<std::int32_t>(r, campo::kQtdCaixas, p.QtdCaixas);
    // Box angles take 8 bytes each, one after another from kAngulosCaixas, as many as
    // AngulosCaixas holds.
    for (std::size_t k = 0; k < p.AngulosCaixas.size(); ++k)
        PoeReal(r, campo::kAngulosCaixas + 8 * k, p.AngulosCaixas[k]);
    PoeReal(r, campo::kAlturaOuvinte, p.AlturaOuvinte);
    Poe<std::int16_t>(r, campo::kQtdTAVRO, p.QtdTAVRO);
    PoeReal(r, campo::kAnguloTAVRO1, p.AnguloTAVRO1);
    PoeReal(r, campo::kPosicaoTAVRO1, p.PosicaoTAVRO1);
    PoeReal(r, campo::kAnguloTAVRO2, p.AnguloTAVRO2);
    PoeReal(r, campo::kPosicaoTAVRO2, p.PosicaoTAVRO2);
}

TProjeto LeCampos(const RegistroProjeto& r) {
    // The stored length is clamped to kNomeProjetoMax, so a corrupt length byte cannot read past
    // the name field; every byte has a character, so any name reads back.
    TProjeto p;
    const std::size_t tamanho =
        std::min<std::size_t>(r[campo::kTamanhoNome], static_cast<std::size_t>(kNomeProjetoMax));
    p.NomeProjeto = Cp1252ParaUtf8(std::string_view(
        reinterpret_cast<const char*>(r.data() + campo::kNome), tamanho));

    // Mirrors GravaCampos offset for offset, so a record written and read back gives the same
    // numeric fields.
    p.CompAmb1 = TiraReal(r, campo::kCompAmb1);
    p.DistAmb1 = TiraReal(r, campo::kDistAmb1);
    p.AltIniAmb1 = TiraReal(r, campo::kAltIniAmb1);
    p.AltFinAmb1 = TiraReal(r, campo::kAltFinAmb1);
    p.LargIniAmb1 = TiraReal(r, campo::kLargIniAmb1);
    p.LargFinAmb1 = TiraReal(r, campo::kLargFinAmb1);
    p.Amb2Ativo = TiraBooleano(r, campo::kAmb2Ativo);
    p.CompAmb2 = TiraReal(r, campo::kCompAmb2);
    p.DistAmb2 = TiraReal(r, campo::kDistAmb2);
    p.AltIniAmb2 = TiraReal(r, campo::kAltIniAmb2);
    p.AltFinAmb2 = TiraReal(r, campo::kAltFinAmb2);
    p.Amb3Ativo = TiraBooleano(r, campo::kAmb3Ativo);
    p.CompAmb3 = TiraReal(r, campo::kCompAmb3);
    p.DistAmb3 = TiraReal(r, campo::kDistAmb3);
    p.AltIniAmb3 = TiraReal(r, campo::kAltIniAmb3);
    p.AltFinAmb3 = TiraReal(r, campo::kAltFinAmb3);
    p.PosicaoXRigMm = Tira<std::int32_t>(r, campo::kPosicaoXRigMm);
    p.AlturaRigMm = Tira<std::int32_t>(r, campo::kAlturaRigMm);
    p.Furo = Tira<std::int16_t>(r, campo::kFuro);
    p.Fixacao = Tira<std::int16_t>(r, campo::kFixacao);
    p.QtdSubs = Tira<std::int32_t>(r, campo::kQtdSubs);
    p.QtdCaixas = Tira<std::int32_t>(r, campo::kQtdCaixas);
    for (std::size_t k = 0; k < p.AngulosCaixas.size(); ++k)
        p.AngulosCaixas[k] = TiraReal(r, campo::kAngulosCaixas + 8 * k);
    p.AlturaOuvinte = TiraReal(r, campo::kAlturaOuvinte);
    p.QtdTAVRO = Tira<std::int16_t>(r, campo::kQtdTAVRO);
    p.AnguloTAVRO1 = TiraReal(r, campo::kAnguloTAVRO1);
    p.PosicaoTAVRO1 = TiraReal(r, campo::kPosicaoTAVRO1);
    p.AnguloTAVRO2 = TiraReal(r, campo::kAnguloTAVRO2);
    p.PosicaoTAVRO2 = TiraReal(r, campo::kPosicaoTAVRO2);
    return p;
}

// A shorter input is refused with both sizes in the message; from a longer one, only the first
// kTamanhoRegistro bytes are copied.
RegistroProjeto RegistroDosBytes(std::span<const std::uint8_t> bytes, const std::string& caminho) {
    if (bytes.size() < kTamanhoRegistro)
        FalhaAoAbrir(caminho, "o arquivo tem " + std::to_string(bytes.size()) +
                                  " bytes e um projeto tem " + std::to_string(kTamanhoRegistro) +
                                  " (leitura além do fim do arquivo)");
    RegistroProjeto r{};
    std::copy_n(bytes.begin(), kTamanhoRegistro, r.begin());
    return r;
}

RegistroProjeto LeArquivoProjeto(const std::string& caminho) {
    // Without blocking: a pipe or a device given as a project must not hang
    // the window; it is refused below as not a regular file.
    Descritor f(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // errno is read straight after the failing call, before anything else can change it.
    if (f.fd < 0) FalhaAoAbrir(caminho, Motivo(errno));
    struct stat info {};
    if (::fstat(f.fd, &info) != 0) FalhaAoAbrir(caminho, Motivo(errno));
    // The checks use the open descriptor, so they apply to the very file that was opened.
    if (S_ISDIR(info.st_mode)) FalhaAoAbrir(caminho, "é uma pasta, não um arquivo");
    if (!S_ISREG(info.st_mode)) FalhaAoAbrir(caminho, "não é um arquivo comum");

    // The buffer holds exactly one record. Reading stops when it is full or at end of file, so
    // extra bytes are never read, and a short file leaves n too small for RegistroDosBytes.
    std::array<std::uint8_t, kTamanhoRegistro> lido{};
    std::size_t n = 0;
    while (n < lido.size()) {
        const ssize_t k = ::read(f.fd, lido.data() + n, lido.size() - n);
        if (k < 0) {
            // An interrupted read is retried; any other error stops with its reason.
            if (errno == EINTR) continue;
            FalhaAoAbrir(caminho, Motivo(errno));
        }
        if (k == 0) break;
        n += static_cast<std::size_t>(k);
    }
    return RegistroDosBytes(std::span(lido.data(), n), caminho);
}

// Reads a whole regular file in 64 KiB blocks until end of file; falha is the caller's sentence
// that starts each error message. The lambda always throws, and its string return type lets each
// failure be written as a return.
std::string LeArquivoInteiro(const std::string& caminho, const std::string& falha) {
    auto falhou = [&](const std::string& motivo) -> std::string {
        throw FileError(falha + ": " + motivo + ".");
    };
    Descritor f(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (f.fd < 0) return falhou(Motivo(errno));
    struct stat info {};
    if (::fstat(f.fd, &info) != 0) return falhou(Motivo(errno));
    if (S_ISDIR(info.st_mode)) return falhou("é uma pasta, não um arquivo");
    if (!S_ISREG(info.st_mode)) return falhou("não é um arquivo comum");
    std::string texto;
    char bloco[65536];
    for (;;) {
        const ssize_t k = ::read(f.fd, bloco, sizeof bloco);
        if (k < 0) {
            if (errno == EINTR) continue;
            return falhou(Motivo(errno));
        }
        if (k == 0) return texto;
        texto.append(bloco, static_cast<std::size_t>(k));
    }
}

// Replaces the target with a single rename, so the path holds either the old bytes or the new
// ones, never a partial write. On a failure after the temporary file exists, that file is removed
// and the old file stays.
void GravaArquivoSeguro(const std::string& caminho, std::span<const std::uint8_t> bytes) {
    // A link is followed: the file it points to is replaced, the link stays.
    std::string destino = caminho;
    struct stat info {};
    // If realpath fails, the link path itself stays the target, and the rename then replaces the
    // link rather than its file.
    if (::lstat(caminho.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* real = ::realpath(caminho.c_str(), nullptr)) {
            destino = real;
            std::free(real);
        }
    }
    // The new file keeps the permissions of the one it replaces; a file the
    // user may not write to is not replaced behind their back.
    bool substitui = false;
    if (::stat(destino.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) FalhaAoGravar(caminho, Motivo(EISDIR));
        // Only a permission refusal stops here; other access errors let the save go on and fail,
        // if at all, at a later step.
        if (::access(destino.c_str(), W_OK) != 0 && errno == EACCES)
            FalhaAoGravar(caminho, Motivo(EACCES));
        substitui = true;
    }

    // A name of its own beside the target, created only if it is new; the
    // permissions of a new file come from the user's umask.
    const std::string pasta = Pasta(destino);
    std::string temporario;
    Descritor f(-1);
    std::random_device acaso;
    // The random number makes a clash unlikely; O_EXCL turns one into EEXIST, which retries up to
    // 100 times, while any other error stops at once.
    for (int tentativa = 0; f.fd < 0 && tentativa < 100; ++tentativa) {
        temporario = pasta + "/." + NomeDoArquivo(destino) + "." + std::to_string(acaso()) + ".tmp";
        f.fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (f.fd < 0 && errno != EEXIST) FalhaAoGravar(caminho, Motivo(errno));
    }
    if (f.fd < 0) FalhaAoGravar(caminho, Motivo(EEXIST));
    // Closes the descriptor if still open, removes the temporary file and throws, so nothing after
    // a failed step runs.
    auto desiste = [&](int erro) {
        if (f.fd >= 0) f.Fecha();
        ::unlink(temporario.c_str());
        FalhaAoGravar(caminho, Motivo(erro));
    };
    // Only the permission, setuid, setgid and sticky bits are copied, and only when an old file
    // existed.
    if (substitui && ::fchmod(f.fd, info.st_mode & 07777) != 0) desiste(errno);
    if (!EscreveTudo(f.fd, bytes)) desiste(errno);
    // Syncing before the rename puts the data on disk before the name points to it; the close is
    // checked because it can report a late write error.
    if (::fsync(f.fd) != 0) desiste(errno);
    if (!f.Fecha()) desiste(errno);
    if (::rename(temporario.c_str(), destino.c_str()) != 0) desiste(errno);
    // The new name itself reaches the disk with the folder's entry; a folder
    // that cannot be synced (some network disks) still has the file.
    Descritor dir(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
}

// Example: "a/b.prj" gives "b.prj"; a path ending in a slash gives an empty name.
std::string NomeDoArquivo(const std::string& caminho) {
    const auto barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

} // namespace tavro
