// XTF documents on the command line: dump.
#include <iostream>

#include "Cli.h"
#include "xtf/CXTFDoc.h"

namespace hv::cli {

int DumpXtf(const std::string& path, bool json) { return DumpDocument(path, json, XtfFields); }

}  // namespace hv::cli
