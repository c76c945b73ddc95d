#pragma once
// GBK, the code page of every text the system stores or writes.
#include <optional>
#include <string>

namespace hv::Gbk {

// UTF-8 → GBK; nullopt when the text holds a character GBK cannot carry.
std::optional<std::string> Encode(const std::string& utf8);
// GBK → UTF-8; nullopt for bytes that are not valid GBK.
std::optional<std::string> Decode(const std::string& gbk);
// Longest prefix of a GBK byte string of at most maxBytes bytes that does not
// cut a double-byte character in half.
std::string CutOnBoundary(const std::string& gbk, std::size_t maxBytes);

}  // namespace hv::Gbk
