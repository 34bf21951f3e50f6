#pragma once
// What `oskahost print` makes of the stand-in engine's block records, written as the blocks
// are printed: the text summary (counts only), the JSON answer on standard output and the
// block files of --out. Only what an output still has to write is held, and a block's
// printed fields wait on disk for the rest of its record.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/print/standin/PrintRecorder.h"
#include "tools/oskahost/JsonStream.h"

namespace oska::oskahost {

class BlockRecordSet;
class SpooledFields;

class PrintOutputs : public print2::PrintRecorder {
public:
    struct Options {
        bool json = false;              // the JSON answer instead of the text
        std::optional<std::string> out; // the folder of the block files
        std::string pdfPfad;            // the PDF path configured for the print
        std::string statement;          // the file being read, which no block file replaces
    };
    // Makes the place of the block files, so that a folder that cannot take them fails first.
    PrintOutputs(std::ostream& standardOut, Options options);
    ~PrintOutputs() override;

    void beginBlock() override;
    void field(const nlohmann::json& field) override;
    void endBlock(nlohmann::json record, std::size_t fields) override;

    // Ends the outputs with the print's status; throws the first failure of a write during the print.
    void finish(int32_t status);

private:
    struct Summary {
        int block;
        std::string pdf;
        std::size_t fields;
    };
    // An output's failure inside the print is kept for finish(), which fails the command with it;
    // thrown into the engine, it would pass for a failure of the print itself.
    void deferFailures(const std::function<void()>& step);
    void writeBlockFile(const nlohmann::json& record);
    void writeRecord(JsonStream& stream, const nlohmann::json& record, SpooledFields& fields) const;
    JsonStream& answer();

    std::ostream& stdout_;
    Options options_;
    std::unique_ptr<SpooledFields> jsonFields_;
    std::unique_ptr<SpooledFields> fileFields_;
    std::unique_ptr<BlockRecordSet> blockFiles_; // moved into the folder once the print is over
    std::optional<JsonStream> answer_;
    std::vector<Summary> summaries_;
    std::size_t blocks_ = 0;
    // A write that failed inside the print is thrown once the print is over.
    std::exception_ptr failure_;
};

} // namespace oska::oskahost
