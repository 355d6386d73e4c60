// The project record's bytes: every field at its offset, little-endian, the
// name in Windows-1252; the reader's refusals; the writer that never leaves a
// half-written file.

#include "documents/Cp1252.h"
#include "documents/ProjectFile.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "base/Errors.h"
#include "support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {
namespace {

using test::EscreveBytes;
using test::LeBytes;
using test::PastaTemporaria;
namespace fs = std::filesystem;

// Fills a project with the defaults for the flown fixation; the DesignState only serves the call
// and is dropped, and the byte expectations below rest on the values this gives.
TProjeto Padrao() {
    TProjeto p;
    DesignState s;
    PreenchePadrao(p, kFixacaoFlown, s);
    return p;
}

// ------------------------------------------------------------ Windows-1252

TEST(Cp1252, EveryByteReadsAsACharacterAndWritesBackAsItself) {
    std::string todos;
    // All 256 byte values, including 0x81 and 0x9D, which the cases below show pass through as the
    // C1 characters of the same number, so the round trip must come back byte for byte.
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    const std::string texto = Cp1252ParaUtf8(todos);
    const auto de_volta = Utf8ParaCp1252(texto);
    ASSERT_TRUE(de_volta.has_value());
    EXPECT_EQ(*de_volta, todos);
}

TEST(Cp1252, TheCodePageCharactersMapBothWays) {
    struct Caso {
        unsigned char byte;
        const char* utf8;
    };
    const Caso casos[] = {
        {0x41, "A"},         {0xE9, "é"},          {0xC7, "Ç"},          {0xE3, "ã"},
        {0xBA, "º"},         {0x80, "€"},          {0x8A, "Š"},          {0x93, "\u201C"},
        {0x96, "\u2013"},    {0x99, "™"},          {0x9F, "Ÿ"},          {0xA0, "\u00A0"},
        {0x81, "\u0081"},    {0x9D, "\u009D"},     {0xFF, "ÿ"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(Cp1252ParaUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
        EXPECT_EQ(Utf8ParaCp1252(c.utf8), std::string(1, static_cast<char>(c.byte)));
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageAreNamedAndRefused) {
    // Each must be refused whole: characters past the page, U+0080 (its byte belongs to the euro
    // sign), a mapped quote followed by U+0100, a cut UTF-8 sequence and a stray 0xFF byte.
    for (const char* texto : {"中", "Ginásio 😀", "Ā", "\u0080", "\u2019x\u0100", "\xC3", "a\xFF"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(Utf8ParaCp1252(texto).has_value());
        EXPECT_FALSE(CaracteresForaDoCp1252(texto).empty());
    }
    // Each offending character is named once, in the order it first appears, so the two 中 give
    // one.
    EXPECT_EQ(CaracteresForaDoCp1252("a中b中c😀é"), "中😀");
    // Every character here has a byte in the page, so nothing is named.
    EXPECT_EQ(CaracteresForaDoCp1252("Ginásio São João – 2º andar"), "");
}

// ------------------------------------------------------------ the layout

// One field: where it lies, how wide, how to set it and read it back.
struct Campo {
    const char* nome;
    std::size_t offset;
    std::size_t tamanho;
    // Puts a value that must differ from a default TProjeto, so setting the field changes at least
    // one byte.
    std::function<void(TProjeto&)> poe;
    std::function<bool(const TProjeto&)> confere;
};

// The record's field table: numbers from 152 up to 448, with gaps at 151, 201 to 207, 241 to 247,
// 300 to 303 and 410 to 415 that no field owns.
std::vector<Campo> Campos() {
    std::vector<Campo> v;
    // Adds one 8-byte double field, all of them set to the same sentinel.
    auto real = [&v](const char* nome, std::size_t o, double TProjeto::*m) {
        v.push_back({nome, o, 8, [m](TProjeto& p) { p.*m = -1234.5678; },
                     [m](const TProjeto& p) { return p.*m == -1234.5678; }});
    };
    real("CompAmb1", 152, &TProjeto::CompAmb1);
    real("DistAmb1", 160, &TProjeto::DistAmb1);
    real("AltIniAmb1", 168, &TProjeto::AltIniAmb1);
    real("AltFinAmb1", 176, &TProjeto::AltFinAmb1);
    real("LargIniAmb1", 184, &TProjeto::LargIniAmb1);
    real("LargFinAmb1", 192, &TProjeto::LargFinAmb1);
    v.push_back({"Amb2Ativo", 200, 1, [](TProjeto& p) { p.Amb2Ativo = true; },
                 [](const TProjeto& p) { return p.Amb2Ativo; }});
    real("CompAmb2", 208, &TProjeto::CompAmb2);
    real("DistAmb2", 216, &TProjeto::DistAmb2);
    real("AltIniAmb2", 224, &TProjeto::AltIniAmb2);
    real("AltFinAmb2", 232, &TProjeto::AltFinAmb2);
    v.push_back({"Amb3Ativo", 240, 1, [](TProjeto& p) { p.Amb3Ativo = true; },
                 [](const TProjeto& p) { return p.Amb3Ativo; }});
    real("CompAmb3", 248, &TProjeto::CompAmb3);
    real("DistAmb3", 256, &TProjeto::DistAmb3);
    real("AltIniAmb3", 264, &TProjeto::AltIniAmb3);
    real("AltFinAmb3", 272, &TProjeto::AltFinAmb3);
    // Negative and all-bytes-set values catch a field written too narrow or without its sign: a
    // truncated write could not read back equal.
    v.push_back({"PosicaoXRigMm", 280, 4, [](TProjeto& p) { p.PosicaoXRigMm = -2'000'000'001; },
                 [](const TProjeto& p) { return p.PosicaoXRigMm == -2'000'000'001; }});
    v.push_back({"AlturaRigMm", 284, 4, [](TProjeto& p) { p.AlturaRigMm = 0x7A6B5C4D; },
                 [](const TProjeto& p) { return p.AlturaRigMm == 0x7A6B5C4D; }});
    // Near the low end of a 16-bit signed range, so a 2-byte field must keep its sign.
    v.push_back({"Furo", 288, 2, [](TProjeto& p) { p.Furo = -30001; },
                 [](const TProjeto& p) { return p.Furo == -30001; }});
    v.push_back({"Fixacao", 290, 2, [](TProjeto& p) { p.Fixacao = 0x1234; },
                 [](const TProjeto& p) { return p.Fixacao == 0x1234; }});
    v.push_back({"QtdSubs", 292, 4, [](TProjeto& p) { p.QtdSubs = -7; },
                 [](const TProjeto& p) { return p.QtdSubs == -7; }});
    v.push_back({"QtdCaixas", 296, 4, [](TProjeto& p) { p.QtdCaixas = 0x01020304; },
                 [](const TProjeto& p) { return p.QtdCaixas == 0x01020304; }});
    // Twelve angles packed 8 bytes apart, from 304 up to 400 where AlturaOuvinte starts; adding k
    // gives each slot its own value, so swapped slots fail.
    for (int k = 0; k < 12; ++k)
        v.push_back({"AngulosCaixas", 304 + 8 * static_cast<std::size_t>(k), 8,
                     [k](TProjeto& p) { p.AngulosCaixas[k] = 13.25 + k; },
                     [k](const TProjeto& p) { return p.AngulosCaixas[k] == 13.25 + k; }});
    real("AlturaOuvinte", 400, &TProjeto::AlturaOuvinte);
    v.push_back({"QtdTAVRO", 408, 2, [](TProjeto& p) { p.QtdTAVRO = -2; },
                 [](const TProjeto& p) { return p.QtdTAVRO == -2; }});
    real("AnguloTAVRO1", 416, &TProjeto::AnguloTAVRO1);
    real("PosicaoTAVRO1", 424, &TProjeto::PosicaoTAVRO1);
    real("AnguloTAVRO2", 432, &TProjeto::AnguloTAVRO2);
    real("PosicaoTAVRO2", 440, &TProjeto::PosicaoTAVRO2);
    return v;
}

// Each field alone changes only its own bytes and reads back as written.
TEST(ProjectRecord, EachFieldLiesAtItsOffsetAndWidth) {
    for (const Campo& c : Campos()) {
        SCOPED_TRACE(std::string(c.nome) + " @" + std::to_string(c.offset));
        // The baseline: a default project written into a zeroed record, so bytes no field writes
        // stay equal in both records.
        RegistroProjeto zero{};
        GravaCampos(TProjeto{}, zero);
        TProjeto p;
        c.poe(p);
        RegistroProjeto r{};
        GravaCampos(p, r);
        bool mudou = false;
        // Every changed byte must fall inside the field's own span, or the field spills onto a
        // neighbour.
        for (std::size_t i = 0; i < kTamanhoRegistro; ++i) {
            if (r[i] == zero[i]) continue;
            mudou = true;
            EXPECT_TRUE(i >= c.offset && i < c.offset + c.tamanho) << "byte " << i;
        }
        EXPECT_TRUE(mudou);
        // Reading the bytes back must give the value that was set, which also checks the reader's
        // offsets.
        EXPECT_TRUE(c.confere(LeCampos(r)));
    }
}

TEST(ProjectRecord, NumbersAreLittleEndianAndBooleansOneByte) {
    TProjeto p = Padrao();
    p.Amb2Ativo = true;
    RegistroProjeto r{};
    GravaCampos(p, r);
    auto bytes = [&r](std::size_t o, std::size_t n) {
        return std::vector<std::uint8_t>(r.begin() + static_cast<long>(o),
                                         r.begin() + static_cast<long>(o + n));
    };
    using B = std::vector<std::uint8_t>;
    EXPECT_EQ(bytes(280, 4), (B{0xD4, 0xFE, 0xFF, 0xFF})); // -300
    EXPECT_EQ(bytes(284, 4), (B{0x88, 0x13, 0x00, 0x00})); // 5000
    EXPECT_EQ(bytes(288, 2), (B{0x03, 0x00}));
    EXPECT_EQ(bytes(152, 8), (B{0, 0, 0, 0, 0, 0, 0x2E, 0x40})); // 15,0
    EXPECT_EQ(bytes(400, 8), (B{0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0xF3, 0x3F})); // 1,2
    // Amb2Ativo was set true and is written as 1; Amb3Ativo stays false from the defaults and is
    // written as 0.
    EXPECT_EQ(r[200], 1);
    EXPECT_EQ(r[240], 0);

    // Any byte but 0 is true.
    for (std::uint8_t b : {1, 2, 0x80, 0xFF}) {
        r[240] = b;
        EXPECT_TRUE(LeCampos(r).Amb3Ativo) << int(b);
    }
}

TEST(ProjectRecord, ThePaddingAndTheNameAreaPastTheNameKeepWhatTheRecordHeld) {
    RegistroProjeto r;
    // A filler pattern that shows any byte the writer touches past the name or in the gaps between
    // fields.
    r.fill(0xAA);
    TProjeto p = Padrao();
    p.NomeProjeto = "Sala";
    GravaCampos(p, r);
    // The first byte holds the name's length, here 4, and the name follows it from byte 1.
    EXPECT_EQ(r[0], 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[1]), 4), "Sala");
    // Byte 5 just past the name, the end of the name area, and the gaps between fields keep the
    // filler.
    for (std::size_t i : {5u, 150u, 151u, 201u, 207u, 241u, 247u, 300u, 303u, 410u, 415u})
        EXPECT_EQ(r[i], 0xAA) << i;
    // The reader ignores those bytes too, so the round trip gives the same project.
    EXPECT_EQ(LeCampos(r), p);
}

TEST(ProjectRecord, TheNameIsWindows1252AndCutTo150Characters) {
    TProjeto p = Padrao();
    p.NomeProjeto = "Ginásio – 2º";
    RegistroProjeto r{};
    GravaCampos(p, r);
    // Twelve characters in twelve Windows-1252 bytes, though the UTF-8 string is longer.
    EXPECT_EQ(r[0], 12);
    EXPECT_EQ(r[4], 0xE1); // á
    EXPECT_EQ(r[9], 0x96); // en dash
    EXPECT_EQ(r[12], 0xBA); // º
    EXPECT_EQ(LeCampos(r).NomeProjeto, p.NomeProjeto);

    std::string longo;
    // 200 two-byte UTF-8 characters that are one byte each in the code page.
    for (int i = 0; i < 200; ++i) longo += "é";
    p.NomeProjeto = longo;
    GravaCampos(p, r);
    // Cut to 150 characters, which read back as 300 UTF-8 bytes, the first 150 é.
    EXPECT_EQ(r[0], 150);
    EXPECT_EQ(LeCampos(r).NomeProjeto, longo.substr(0, 300));

    p.NomeProjeto = "中";
    // A character with no byte in the page makes the write throw rather than store something else.
    EXPECT_THROW(GravaCampos(p, r), FileError);
}

TEST(ProjectRecord, ALengthPastTheNameAreaReadsTheAreaOnly) {
    RegistroProjeto r{};
    // The length byte claims 255, beyond the 150-byte name area.
    r[0] = 255;
    for (std::size_t i = 1; i <= 150; ++i) r[i] = 'x';
    // Byte 151 lies past the name area; the reader must stop before it.
    r[151] = 'y';
    EXPECT_EQ(LeCampos(r).NomeProjeto, std::string(150, 'x'));
}

// ------------------------------------------------------------ reading files

TEST(ProjectFileRead, ALongerFileGivesItsFirst448Bytes) {
    PastaTemporaria pasta;
    std::vector<std::uint8_t> bytes(1000);
    // Multiplying by 7 and wrapping at 256 gives a pattern in which any shift of offset would
    // show.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    const std::string arquivo = pasta.Arquivo("longo.tvp");
    EscreveBytes(arquivo, bytes);
    const RegistroProjeto r = LeArquivoProjeto(arquivo);
    // Only the record's length is compared; the reader takes the first bytes and ignores the rest.
    EXPECT_TRUE(std::equal(r.begin(), r.end(), bytes.begin()));
}

TEST(ProjectFileRead, WhatIsNotARecordIsRefusedWithTheFileNamed) {
    PastaTemporaria pasta;
    const std::string curto = pasta.Arquivo("curto.tvp");
    EscreveBytes(curto, std::vector<std::uint8_t>(447, 1));
    const std::string vazio = pasta.Arquivo("vazio.tvp");
    EscreveBytes(vazio, {});
    const std::string fifo = pasta.Arquivo("fila.tvp");
    // A named pipe, refused by its type; the reader must check that before waiting on it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(pasta.Caminho() / "pasta.tvp");
    struct Caso {
        std::string arquivo;
        const char* motivo;
    };
    const Caso casos[] = {
        {curto, "447 bytes"},
        {vazio, "0 bytes"},
        {pasta.Arquivo("nao-existe.tvp"), "não existe"},
        {pasta.Arquivo("pasta.tvp"), "pasta"},
        // A pipe would wait forever for a writer.
        {fifo, "não é um arquivo comum"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        try {
            LeArquivoProjeto(c.arquivo);
            // Reaching here means no exception was thrown for a file that must be refused.
            ADD_FAILURE() << "lido";
        } catch (const FileError& e) {
            const std::string texto = e.what();
            // The message quotes the path and gives the reason, such as the size in bytes.
            EXPECT_NE(texto.find("\"" + c.arquivo + "\""), std::string::npos) << texto;
            EXPECT_NE(texto.find(c.motivo), std::string::npos) << texto;
        }
    }
}

// ------------------------------------------------------------ writing files

std::vector<std::uint8_t> Conteudo(std::uint8_t b) {
    // A whole record of one repeated byte, so the file's contents show which write landed.
    return std::vector<std::uint8_t>(kTamanhoRegistro, b);
}

std::vector<std::string> ArquivosEm(const fs::path& pasta) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(pasta)) v.push_back(e.path().filename().string());
    // Sorted because directory iteration has no fixed order, which lets listings be compared
    // whole.
    std::sort(v.begin(), v.end());
    return v;
}

TEST(ProjectFileWrite, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("sala.tvp");
    GravaArquivoSeguro(arquivo, Conteudo(1));
    EXPECT_EQ(LeBytes(arquivo), Conteudo(1));

    // Changed to owner read and write plus group read, so the replacement must carry these
    // permissions over.
    fs::permissions(arquivo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                    fs::perm_options::replace);
    GravaArquivoSeguro(arquivo, Conteudo(2));
    EXPECT_EQ(LeBytes(arquivo), Conteudo(2));
    EXPECT_EQ(fs::status(arquivo).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(ArquivosEm(pasta.Caminho()), std::vector<std::string>{"sala.tvp"});
}

TEST(ProjectFileWrite, ALinkIsFollowedAndStaysALink) {
    PastaTemporaria pasta;
    const std::string alvo = pasta.Arquivo("alvo.tvp");
    const std::string atalho = pasta.Arquivo("atalho.tvp");
    EscreveBytes(alvo, Conteudo(1));
    fs::create_symlink(alvo, atalho);
    // Saving through the link must write the file it points to, not put a plain file in the link's
    // place.
    GravaArquivoSeguro(atalho, Conteudo(3));
    EXPECT_TRUE(fs::is_symlink(atalho));
    EXPECT_EQ(LeBytes(alvo), Conteudo(3));
}

// A failed write leaves the old file whole, no temporary file behind, and a
// message that names the file.
void EsperaFalhaSemEstrago(const std::string& arquivo, const fs::path& pasta,
                           const std::vector<std::string>& antes, const std::string& motivo) {
    try {
        // The write must fail; reaching the next line means it did not.
        GravaArquivoSeguro(arquivo, Conteudo(9));
        ADD_FAILURE() << "gravou " << arquivo;
    } catch (const FileError& e) {
        const std::string texto = e.what();
        EXPECT_NE(texto.find("\"" + arquivo + "\""), std::string::npos) << texto;
        EXPECT_NE(texto.find(motivo), std::string::npos) << texto;
    }
    // The listing only applies when the folder exists; it must then hold just the files it held
    // before, so no temporary file is left.
    if (fs::is_directory(pasta)) {
        EXPECT_EQ(ArquivosEm(pasta), antes);
    }
}

TEST(ProjectFileWrite, AFolderThatIsMissingOrNotAFolderWritesNothing) {
    PastaTemporaria pasta;
    EscreveBytes(pasta.Arquivo("arquivo"), Conteudo(1));
    fs::create_directory(pasta.Caminho() / "existe.tvp");
    const auto antes = ArquivosEm(pasta.Caminho());
    // The parent folder does not exist.
    EsperaFalhaSemEstrago(pasta.Arquivo("falta/sala.tvp"), pasta.Caminho(), antes, "não existe");
    // The parent path is a regular file, not a folder.
    EsperaFalhaSemEstrago(pasta.Arquivo("arquivo/sala.tvp"), pasta.Caminho(), antes,
                          "não é uma pasta");
    // A folder by the target's name is not replaced by the project.
    EsperaFalhaSemEstrago(pasta.Arquivo("existe.tvp"), pasta.Caminho(), antes, "pasta");
    // The folder is still there and the plain file still holds its first content.
    EXPECT_TRUE(fs::is_directory(pasta.Caminho() / "existe.tvp"));
    EXPECT_EQ(LeBytes(pasta.Arquivo("arquivo")), Conteudo(1));
}

// The superuser writes wherever permissions forbid it; then they cannot be
// what stops a save, and the failures that stop anyone (a missing folder, a
// full disk) stand for it.
constexpr const char* kSemPermissoes =
    "running as a user who writes past read-only permissions (root); "
    "AFolderThatIsMissingOrNotAFolderWritesNothing and "
    "AWriteThatFailsHalfWayKeepsTheOldFile cover the failure";

TEST(ProjectFileWrite, AReadOnlyFileIsNotReplaced) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("protegido.tvp");
    EscreveBytes(arquivo, Conteudo(1));
    fs::permissions(arquivo, fs::perms::owner_read, fs::perm_options::replace);
    // If the file opens for writing despite owner read only, the process writes past permissions
    // and this case cannot fail.
    const int fd = ::open(arquivo.c_str(), O_WRONLY);
    if (fd >= 0) {
        ::close(fd);
        GTEST_SKIP() << kSemPermissoes;
    }
    // Only the protected file may remain, and the message must speak of permission.
    EsperaFalhaSemEstrago(arquivo, pasta.Caminho(), {"protegido.tvp"}, "permissão");
    EXPECT_EQ(LeBytes(arquivo), Conteudo(1));
}

TEST(ProjectFileWrite, AReadOnlyFolderKeepsItsOldFile) {
    PastaTemporaria pasta;
    const fs::path protegida = pasta.Caminho() / "protegida";
    fs::create_directory(protegida);
    const std::string arquivo = (protegida / "sala.tvp").string();
    EscreveBytes(arquivo, Conteudo(1));
    // Read and enter only: no new file may be created in the folder, though sala.tvp itself stays
    // writable.
    fs::permissions(protegida, fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);
    const std::string sonda = (protegida / "sonda").string();
    // Creating a file in the read-only folder shows whether permissions hold for this process; if
    // it works, the probe is removed and the case skipped.
    const int fd = ::open(sonda.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(sonda.c_str());
        GTEST_SKIP() << kSemPermissoes;
    }
    // Even with the file itself writable, the save must fail rather than overwrite it where it
    // lies, keeping the old contents.
    EsperaFalhaSemEstrago(arquivo, protegida, {"sala.tvp"}, "permissão");
    EXPECT_EQ(LeBytes(arquivo), Conteudo(1));
}

// A disk that fills up half-way: the file size limit makes the write fail
// after the first bytes, as a full disk would.
TEST(ProjectFileWrite, AWriteThatFailsHalfWayKeepsTheOldFile) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("sala.tvp");
    EscreveBytes(arquivo, Conteudo(1));
    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    // Ignoring SIGXFSZ makes the oversized write return an error instead of ending the process.
    auto* sinalAntes = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    // 100 bytes, less than a record, so the write stops part way.
    limite.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    try {
        GravaArquivoSeguro(arquivo, Conteudo(9));
        ADD_FAILURE() << "gravou além do limite";
    } catch (const FileError& e) {
        // The message must say the file is too large.
        EXPECT_NE(std::string(e.what()).find("grande demais"), std::string::npos) << e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinalAntes);
    // The old file is whole and no temporary file is left in the folder.
    EXPECT_EQ(LeBytes(arquivo), Conteudo(1));
    EXPECT_EQ(ArquivosEm(pasta.Caminho()), std::vector<std::string>{"sala.tvp"});
}

} // namespace
} // namespace tavro
