/*
 * Wraps Qt's hashing, text encodings and system random generator for callers that hold bytes in
 * standard strings. Input is lent to Qt without a copy, and results are copied out. The hash
 * functions return raw bytes, so a printable digest needs ToHex or ToBase64 afterwards.
 */
#include "platform/base/Digest.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace vusk::Digest {
namespace {

// The result points at the caller's bytes and must not outlive them.
QByteArray Borrow(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Hash(std::string_view bytes, QCryptographicHash::Algorithm algorithm) {
    return QCryptographicHash::hash(Borrow(bytes), algorithm).toStdString();
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Hash(bytes, QCryptographicHash::Md5);
}

std::string Sha1(std::string_view bytes) {
    return Hash(bytes, QCryptographicHash::Sha1);
}

std::string Sha256(std::string_view bytes) {
    return Hash(bytes, QCryptographicHash::Sha256);
}

std::string ToHex(std::string_view bytes) {
    return Borrow(bytes).toHex().toStdString();
}

std::string ToBase64(std::string_view bytes) {
    return Borrow(bytes).toBase64().toStdString();
}

std::optional<std::string> FromBase64(std::string_view text) {
    // With this option a character outside the alphabet fails the whole text; by default Qt would
    // skip it.
    const auto decoded =
        QByteArray::fromBase64Encoding(Borrow(text), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional((*decoded).toStdString()) : std::nullopt;
}

std::string SecureRandomBytes(int count) {
    std::string bytes(count, '\0');
    // Each call draws 32 bits, of which the cast keeps the low 8.
    for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::system()->generate());
    return bytes;
}

}  // namespace vusk::Digest
