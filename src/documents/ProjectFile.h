#pragma once
// The project file: one 448-byte record, little-endian, each field on its
// natural alignment, the name as a length byte and 150 bytes of Windows-1252.
// Fields are written and read one by one at their offsets, never by laying a
// struct over the bytes, so the file is the same whatever the compiler does.

#include "shell/Projeto.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tavro {

inline constexpr std::size_t kTamanhoRegistro = 448;

/// The bytes of one project record.
using RegistroProjeto = std::array<std::uint8_t, kTamanhoRegistro>;

/// Offsets of the fields in the record. The gaps between them are padding.
namespace campo {
inline constexpr std::size_t kTamanhoNome = 0;
inline constexpr std::size_t kNome = 1;
inline constexpr std::size_t kCompAmb1 = 152;
inline constexpr std::size_t kDistAmb1 = 160;
inline constexpr std::size_t kAltIniAmb1 = 168;
inline constexpr std::size_t kAltFinAmb1 = 176;
inline constexpr std::size_t kLargIniAmb1 = 184;
inline constexpr std::size_t kLargFinAmb1 = 192;
inline constexpr std::size_t kAmb2Ativo = 200;
inline constexpr std::size_t kCompAmb2 = 208;
inline constexpr std::size_t kDistAmb2 = 216;
inline constexpr std::size_t kAltIniAmb2 = 224;
inline constexpr std::size_t kAltFinAmb2 = 232;
inline constexpr std::size_t kAmb3Ativo = 240;
inline constexpr std::size_t kCompAmb3 = 248;
inline constexpr std::size_t kDistAmb3 = 256;
inline constexpr std::size_t kAltIniAmb3 = 264;
inline constexpr std::size_t kAltFinAmb3 = 272;
inline constexpr std::size_t kPosicaoXRigMm = 280;
inline constexpr std::size_t kAlturaRigMm = 284;
inline constexpr std::size_t kFuro = 288;
inline constexpr std::size_t kFixacao = 290;
inline constexpr std::size_t kQtdSubs = 292;
inline constexpr std::size_t kQtdCaixas = 296;
inline constexpr std::size_t kAngulosCaixas = 304;
inline constexpr std::size_t kAlturaOuvinte = 400;
inline constexpr std::size_t kQtdTAVRO = 408;
inline constexpr std::size_t kAnguloTAVRO1 = 416;
inline constexpr std::size_t kPosicaoTAVRO1 = 424;
inline constexpr std::size_t kAnguloTAVRO2 = 432;
inline constexpr std::size_t kPosicaoTAVRO2 = 440;
} // namespace campo

/// Writes every field of a design over a record. Padding and the name area
/// past the name keep the bytes the record already holds. The name is cut to
/// 150 characters; one that Windows-1252 cannot hold is a FileError (the name
/// prompt refuses such names before a save gets here).
void GravaCampos(const TProjeto& projeto, RegistroProjeto& registro);

/// The design a record holds, field by field; booleans are true for any byte
/// but 0; a name length past 150 reads the 150 bytes there are. Any bytes
/// give a record: whether it can be applied is ValidaProjeto's question.
TProjeto LeCampos(const RegistroProjeto& registro);

/// The record at the start of some bytes read from `caminho`; bytes after the
/// first 448 are ignored. A FileError naming the file when there are fewer.
RegistroProjeto RegistroDosBytes(std::span<const std::uint8_t> bytes, const std::string& caminho);

/// The record at the start of a file; bytes after the first 448 are ignored.
/// A FileError, whose text names the file, when it cannot be read, is not a
/// regular file or is shorter than a record.
RegistroProjeto LeArquivoProjeto(const std::string& caminho);

/// Writes `bytes` as the whole content of `caminho` so that the file is either
/// the old one or the new one, never a part: a temporary file in the same
/// folder, flushed to disk and renamed over the target. A FileError, whose
/// text names the file and the reason, when that fails; the temporary file is
/// removed and an old file of that name is left untouched.
void GravaArquivoSeguro(const std::string& caminho, std::span<const std::uint8_t> bytes);

/// The whole of another file the user names (a list of points, say), for
/// the messages to give the reason of a failure in the same words as a
/// project's open: a FileError "<falha>: <reason>." when it cannot be read
/// or is not a regular file.
std::string LeArquivoInteiro(const std::string& caminho, const std::string& falha);

/// The last part of a '/'-separated path: the file's name with its extension.
std::string NomeDoArquivo(const std::string& caminho);

} // namespace tavro
