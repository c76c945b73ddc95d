/*
 * Builds the message a user sees for a failed open, naming the path; Ok gives an empty string.
 */
#include "common/DocumentIo.h"

namespace hv {

std::string LoadFailureMessage(const LoadResult& r, const std::string& path) {
    switch (r.status) {
    case LoadStatus::Ok: return {};
    case LoadStatus::CannotRead: return "无法打开文件 " + path + ": " + r.detail;
    case LoadStatus::Damaged: return "文件 " + path + " 已损坏或不完整,无法读取。\n" + r.detail;
    case LoadStatus::WrongId: return "文件 " + path + " 不是本程序的此类文档(文件标识不符)。";
    }
    return {};
}

}  // namespace hv
