// Writes the generated resources as a C++ source the program is built with,
// and the files installed beside the program.
#include <cstdio>

#include "src/resources/generator/artwork.h"

namespace artwork {

// Each blob becomes a byte array named after its symbol, followed by an EmbeddedArt constant that
// refers to it. The symbol is pasted in unaltered, so it must be a valid C++ identifier and unique
// in the list.
bool WriteSource(const std::string& path, const std::vector<NamedBlob>& blobs) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    std::fputs(
        "// Made at build time by the resource generator (src/resources/generator/).\n"
        "#include \"src/resources/embedded_art.h\"\n\nnamespace embedded {\n\n",
        out);
    for (const NamedBlob& blob : blobs) {
        std::fprintf(out, "static const unsigned char %sBytes[] =\n", blob.symbol.c_str());
        WriteByteLiteral(out, blob.bytes);
        std::fputs(";\n", out);
        // The size comes from the vector because the array is one byte longer: the string literal
        // adds a closing NUL.
        std::fprintf(out, "const EmbeddedArt %s{%sBytes, %zu};\n\n", blob.symbol.c_str(), blob.symbol.c_str(),
                     blob.bytes.size());
    }
    std::fputs("}  // namespace embedded\n", out);
    return std::fclose(out) == 0;
}

void WriteByteLiteral(std::FILE* out, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); i += 32) {
        std::fputs("    \"", out);
        for (size_t j = i; j < i + 32 && j < bytes.size(); ++j) {
            // Octal escapes end after three digits, so byte 10 followed by byte 55 gives \012\067
            // and neither can absorb the other.
            std::fprintf(out, "\\%03o", bytes[j]);
        }
        std::fputs("\"\n", out);
    }
    // Without this an empty vector would leave the caller's initialiser with nothing after the
    // equals sign.
    if (bytes.empty()) std::fputs("    \"\"\n", out);
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Closing comes first in the test so that the file is closed even after a short write.
    return std::fclose(out) == 0 && written;
}

}  // namespace artwork
