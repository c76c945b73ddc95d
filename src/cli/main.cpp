// hydrovanta-cli: the engine of the desktop program for batch work and scripts.
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include <CLI/CLI.hpp>

#include "Cli.h"
#include "CliPlot.h"
#include "common/FileIo.h"
#include "common/Report.h"

using namespace hv::cli;

namespace hv::cli {

// Upper-cases a copy of the path and matches its tail, so ".xtf", ".Xtf" and ".XTF" all give Xtf,
// e.g. "a/b.plf" becomes "A/B.PLF" and ends with ".PLF". A path without one of the three
// extensions, or shorter than one, gives None.
DocKind KindOfPath(const std::string& path) {
    std::string up = path;
    // The cast to unsigned char keeps bytes above 127 (non-ASCII path text) from reaching toupper
    // as negative values, which is undefined behaviour.
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto endsWith = [&](const char* ext) {
        const std::string e(ext);
        // The size test runs first so compare is never given a start position before the beginning
        // of the string.
        return up.size() >= e.size() && up.compare(up.size() - e.size(), e.size(), e) == 0;
    };
    if (endsWith(".XTF")) return DocKind::Xtf;
    if (endsWith(".PLF")) return DocKind::Plf;
    if (endsWith(".DCF")) return DocKind::Dcf;
    return DocKind::None;
}

void Err(const std::string& msg) { std::cerr << msg << std::endl; }

void PrintFields(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (const auto& [label, text] : rows) std::cout << label << '\t' << text << '\n';
}

// Reports a failed write with the path and the refusal text on stderr and returns false, so
// callers turn it into kBadInput.
bool WriteOut(const std::string& path, const std::string& bytes) {
    if (const hv::Refusal err = hv::WriteFileAtomic(path, bytes)) {
        Err("无法写文件:" + path + " (" + *err + ")");
        return false;
    }
    return true;
}

// Nothing is written when the JSON is refused; a refusal and a failed write both end with
// kBadInput.
int MakeDocument(DocKind kind, const std::string& text, const std::string& out) {
    const Checked<std::string> bytes = DocumentBytesFromJson(kind, text);
    if (!bytes) {
        Err(*bytes.refusal);
        return kBadInput;
    }
    return WriteOut(out, bytes.value) ? kOk : kBadInput;
}

bool WriteReportFile(const std::string& path, const std::string& utf8) {
    if (const hv::Refusal err = hv::WriteReport(path, utf8)) {
        Err("无法写文件:" + path + " (" + *err + ")");
        return false;
    }
    return true;
}

}  // namespace hv::cli

// Binds every option to a local, parses, then runs the one subcommand given; its return value is
// the process exit status.
int main(int argc, char** argv) {
    CLI::App app{"Hydrovanta 桥涵水文水力计算 — 命令行程序", "hydrovanta-cli"};
    app.set_version_flag("--version", std::string("hydrovanta-cli ") + HV_VERSION);
    // Exactly one subcommand must be given; none or several is a parse error.
    app.require_subcommand(1);

    ComputeOptions co;
    auto* compute = app.add_subcommand("compute", "计算文档(.xtf/.plf/.dcf)并输出结果");
    std::vector<std::string> computeFiles;
    std::string summaryOut;
    compute->add_option("FILE", computeFiles, "文档文件(与 --summary 一起时可以是多个)")->required();
    compute->add_option("--summary", summaryOut, SummaryColumnsHelp());
    compute->add_option("--report", co.report, "写计算书到此文件");
    compute->add_option("--datpak", co.datpak, "写绘图数据(.datpak)到此文件");
    compute->add_option("--title", co.titles, "图框文字 NAME=TEXT (如 项目名称=...)");
    compute->add_option("--scale-mode", co.scaleMode, "形态断面图比例: 0 默认, 1 自定义, 2 自动")
        ->check(CLI::Range(0, 2));
    compute->add_option("--hscale", co.hscale, "水平比例");
    compute->add_option("--vscale", co.vscale, "垂直比例");
    compute->add_option("--date", co.date, "计算书中的日期文字(代替今天)");
    compute->add_flag("--json", co.json, "以JSON输出");
    PlotOptions plot;
    compute->add_option("--plot", plot.out, "写图形到此文件(.png/.svg/.pdf)");
    compute->add_option("--plot-size", plot.size, "图形尺寸 宽x高 (像素, 默认 1200x800)");

    std::string calcTool;
    std::vector<std::string> calcArgs;
    bool calcJson = false, calcHelp = false;
    auto* calc = app.add_subcommand("calc", "运行一个计算工具: calc TOOL [KEY=VALUE ...]");
    calc->set_help_flag();  // "calc TOOL --help" lists the tool's keys
    calc->add_option("TOOL", calcTool, "工具名");
    calc->add_option("ARGS", calcArgs, "KEY=VALUE");
    calc->add_flag("--json", calcJson, "以JSON输出");
    // With the default help flag removed, --help and -h only set calcHelp and parsing goes on, so
    // Calc lists the chosen tool's keys instead of CLI11 printing the subcommand help.
    calc->add_flag("--help,-h", calcHelp, "列出工具的输入项");

    std::string tableName;
    bool tableJson = false;
    auto* table = app.add_subcommand("table", "输出参考表格");
    table->add_option("NAME", tableName, "stone-slab, rc-slab, box, pipe, zones, phi, skew-to-cs")->required();
    table->add_flag("--json", tableJson, "以JSON输出");

    std::string dumpFile;
    bool dumpJson = false;
    auto* dump = app.add_subcommand("dump", "显示文档的输入数据");
    dump->add_option("FILE", dumpFile, "文档文件")->required();
    dump->add_flag("--json", dumpJson, "以JSON输出");

    std::string makeKind, makeFrom, makeOut;
    auto* make = app.add_subcommand("make", "由JSON生成文档");
    // The membership check means the mapping from makeKind to a kind further down only ever sees
    // these three words.
    make->add_option("KIND", makeKind, "xtf, plf 或 dcf")->required()->check(CLI::IsMember({"xtf", "plf", "dcf"}));
    make->add_option("--from", makeFrom, "JSON文件, - 为标准输入")->required();
    make->add_option("-o", makeOut, "输出文件")->required();

    RatingOptions ro;
    auto* rating = app.add_subcommand("rating", "断面水位流量关系表(各水位的断面及左滩、河槽、右滩流量与流速)");
    rating->add_option("FILE", ro.file, ".xtf 文档")->required();
    rating->add_option("--from", ro.from, "起始水位(默认断面最低点)");
    rating->add_option("--to", ro.to, "终止水位(默认断面最高点)");
    rating->add_option("--step", ro.step, "水位步距(默认 0.1 m)");
    // The flag is kept so --csv can exclude it: giving both is a parse error.
    auto* ratingJson = rating->add_flag("--json", ro.json, "以JSON输出");
    rating->add_flag("--csv", ro.csv, "以CSV输出")->excludes(ratingJson);
    FitOptions fo;
    auto* fit = app.add_subcommand("fit", "频率分析法文件(.plf)的自动适线");
    fit->add_option("FILE", fo.file, "频率分析法文件(.plf)")->required();
    fit->add_flag("--fix-mean", fo.fixMean, "平均流量固定为实测均值");
    fit->add_option("--cs-cv-min", fo.csCvMin, "Cs/Cv 下限(与 --cs-cv-max 同用)");
    fit->add_option("--cs-cv-max", fo.csCvMax, "Cs/Cv 上限(与 --cs-cv-min 同用)");
    fit->add_flag("--json", fo.json, "以JSON输出");

    // Help and version return the code app.exit gives them; any other parse error prints its
    // message through app.exit but always returns kBadInput.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kBadInput;
    }

    if (*compute) {
        // Summary mode is the only one that takes several files, and every single-document option
        // conflicts with it.
        if (!summaryOut.empty()) {
            if (!co.report.empty() || !co.datpak.empty() || !co.titles.empty() || co.scaleMode != -1 || co.hscale ||
                co.vscale || co.date || co.json || !plot.out.empty()) {
                Err("--summary 不能与 --report, --datpak, --title, --scale-mode, --hscale, --vscale, --date, --json, --plot 一起使用");
                return kBadInput;
            }
            return ComputeSummary(computeFiles, summaryOut);
        }
        // Without --summary exactly one file is computed; zero files cannot occur because FILE is
        // required.
        if (computeFiles.size() != 1) {
            Err("compute 一次计算一个文档; 多个文档请用 --summary OUT.csv");
            return kBadInput;
        }
        co.file = computeFiles.front();
        // Plot options are checked before computing, so a bad plot request fails before any result
        // is printed or written.
        if (!plot.out.empty() && !CheckPlotOptions(plot)) return kBadInput;
        int status = kBadInput;
        // The type comes only from the extension; None returns at once, the other cases set status
        // from their compute call.
        switch (KindOfPath(co.file)) {
        case DocKind::Xtf: status = ComputeXtf(co); break;
        case DocKind::Plf: status = ComputePlf(co); break;
        case DocKind::Dcf: status = ComputeDcf(co); break;
        case DocKind::None:
            Err("无法识别的文档类型(应为 .xtf, .plf 或 .dcf): " + co.file);
            return kBadInput;
        }
        // The figure after the results, from the same file computed again.
        if (status == kOk && !plot.out.empty()) return WritePlot(co.file, plot);
        return status;
    }
    if (*fit) return FitPlf(fo);
    if (*calc) return Calc(calcTool, calcArgs, calcJson, calcHelp);
    if (*table) return Table(tableName, tableJson);
    if (*rating) return Rating(ro);
    if (*dump) {
        // Dump picks the kind by extension the same way as compute; an unknown extension falls out
        // of the switch to the message below.
        switch (KindOfPath(dumpFile)) {
        case DocKind::Xtf: return DumpXtf(dumpFile, dumpJson);
        case DocKind::Plf: return DumpPlf(dumpFile, dumpJson);
        case DocKind::Dcf: return DumpDcf(dumpFile, dumpJson);
        case DocKind::None: break;
        }
        Err("无法识别的文档类型(应为 .xtf, .plf 或 .dcf): " + dumpFile);
        return kBadInput;
    }
    if (*make) {
        std::string text;
        // "-" reads all of standard input up to end of file, byte for byte, with no whitespace
        // skipped.
        if (makeFrom == "-") {
            text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        } else {
            // A file is read whole as bytes; its refusal text is appended to the message naming
            // the file.
            hv::Checked<std::string> read = hv::ReadFileBytes(makeFrom);
            if (!read) {
                Err("无法读取JSON文件 " + makeFrom + ": " + *read.refusal);
                return kBadInput;
            }
            text = std::move(read.value);
        }
        const DocKind kind = makeKind == "xtf" ? DocKind::Xtf : makeKind == "plf" ? DocKind::Plf : DocKind::Dcf;
        return MakeDocument(kind, text, makeOut);
    }
    // Reached only if none of the handled subcommands was parsed.
    return kBadInput;
}
