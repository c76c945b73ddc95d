#pragma once
// What the fuzz targets do with one input, shared by the libFuzzer targets
// (built with clang by scripts/fuzz) and the replay test (built with the
// project's compiler, run by CTest over the seeds and every input that ever
// found a fault). A fault is reported on stderr and aborts, as a sanitizer
// finding does; refusing an input is never a fault.
#include <string>

namespace hv::fuzz {

// A document file of the kind: read it; what reads is saved, read back (it
// must give the same bytes and the same JSON), computed, and its report text
// and drawing data made, from the stored results when it carries any and from
// the fresh ones.
void RunXtfDocument(const std::string& bytes);
void RunPlfDocument(const std::string& bytes);
void RunDcfDocument(const std::string& bytes);

// make's input for each of the three kinds; a document made must hold the
// values the JSON gave, and is run as above.
void RunMakeJson(const std::string& text);

// A calculator run: the first line names the tool (any other text: every
// tool), each further line is one KEY=VALUE argument applied to the opening
// state; the tool is run and every output shown.
void RunCalc(const std::string& text);

struct Target {
    const char* name;  // also the folder of its seeds and regressions
    void (*run)(const std::string&);
};
// The five targets.
extern const Target kTargets[5];

// Cross-section documents whose computation would take longer than a fuzz run
// can wait for are read, saved and reported on but not computed: resampled
// points over the whole section above this...
constexpr double kMaxXtfPoints = 2.0e5;
// ...or those points times the stages a discharge-given search may visit.
constexpr double kMaxXtfWork = 2.0e7;

}  // namespace hv::fuzz
