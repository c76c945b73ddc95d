/*
 * Converts text between UTF-8 and GBK with iconv, and shortens GBK byte strings without splitting
 * a character. Encode and Decode both go through one helper. It opens a converter for the pair,
 * grows its output buffer whenever iconv reports it full, and returns nullopt on any other
 * conversion failure.
 */
#include "common/Gbk.h"

#include <cerrno>
#include <iconv.h>

namespace hv::Gbk {

namespace {
std::optional<std::string> Convert(const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    // An unsupported encoding pair ends here with nullopt, before any buffer is made.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    // Start with twice the input plus 16 bytes, e.g. 36 for a 10-byte input, and double it on
    // demand below.
    out.resize(in.size() * 2 + 16);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                // The written length is taken before the resize because the resize may move the
                // buffer, which leaves outPtr stale.
                const std::size_t used = out.size() - outLeft;
                out.resize(out.size() * 2);
                outPtr = out.data() + used;
                outLeft = out.size() - used;
                continue;
            }
            ok = false;  // EILSEQ or EINVAL: a character the other side cannot hold
            break;
        }
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    // Drop the unused tail so that only converted bytes remain.
    out.resize(out.size() - outLeft);
    return out;
}
}  // namespace

std::optional<std::string> Encode(const std::string& utf8) { return Convert("GBK", "UTF-8", utf8); }
std::optional<std::string> Decode(const std::string& gbk) { return Convert("UTF-8", "GBK", gbk); }

std::string CutOnBoundary(const std::string& gbk, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < gbk.size()) {
        // A byte of 0x81 or more is read as the lead of a two-byte character. For example
        // "A\xB0\xA1" with maxBytes 2 stops after "A".
        const std::size_t len = static_cast<unsigned char>(gbk[i]) >= 0x81 ? 2 : 1;
        if (i + len > maxBytes) break;
        i += len;
    }
    // A lone lead byte at the end can push i one past the size, so i is clamped.
    return gbk.substr(0, std::min(i, gbk.size()));
}

}  // namespace hv::Gbk
