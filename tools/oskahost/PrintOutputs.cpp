#include "tools/oskahost/PrintOutputs.h"

#include "tools/oskahost/BlockRecordSet.h"
#include "tools/oskahost/PdfName.h"
#include "tools/oskahost/Spool.h"
#include "tools/oskahost/StatusCodes.h"

namespace oska::oskahost {

using nlohmann::json;

// The "fields" array of one block, written field by field into a spool with the indent and
// depth of the document it goes into.
class SpooledFields {
public:
    SpooledFields(int indent, std::size_t depth) : indent_(indent), depth_(depth) {}

    void begin()
    {
        spool_.clear();
        stream_.emplace(spool_.out(), indent_, depth_);
        stream_->beginArray();
    }
    void add(const json& field) { stream_->tree(field); }
    void writeTo(JsonStream& document)
    {
        stream_->endArray();
        document.written([&](std::ostream& out) { spool_.copyTo(out); });
    }

private:
    int indent_;
    std::size_t depth_;
    Spool spool_;
    std::optional<JsonStream> stream_;
};

namespace {
// The levels around a record's fields: the record in a block file; the answer, its records and
// the record in the JSON answer.
constexpr std::size_t FILE_FIELDS_DEPTH = 1;
constexpr std::size_t ANSWER_FIELDS_DEPTH = 3;
constexpr int FILE_INDENT = 2;
constexpr int ANSWER_INDENT = -1;
constexpr const char* FIELDS = "fields";
} // namespace

PrintOutputs::PrintOutputs(std::ostream& standardOut, Options options)
    : stdout_(standardOut), options_(std::move(options))
{
    if (options_.json)
        jsonFields_ = std::make_unique<SpooledFields>(ANSWER_INDENT, ANSWER_FIELDS_DEPTH);
    if (options_.out) {
        fileFields_ = std::make_unique<SpooledFields>(FILE_INDENT, FILE_FIELDS_DEPTH);
        blockFiles_ = std::make_unique<BlockRecordSet>(*options_.out, options_.statement);
    }
}

PrintOutputs::~PrintOutputs() = default;

void PrintOutputs::deferFailures(const std::function<void()>& step)
{
    if (failure_)
        return;
    try {
        step();
    } catch (...) {
        failure_ = std::current_exception();
    }
}

void PrintOutputs::beginBlock()
{
    deferFailures([&] {
        for (SpooledFields* f : {jsonFields_.get(), fileFields_.get()})
            if (f)
                f->begin();
    });
}

void PrintOutputs::field(const json& field)
{
    deferFailures([&] {
        for (SpooledFields* f : {jsonFields_.get(), fileFields_.get()})
            if (f)
                f->add(field);
    });
}

void PrintOutputs::endBlock(json record, std::size_t fields)
{
    deferFailures([&] {
        if (fileFields_)
            writeBlockFile(record);
        if (jsonFields_)
            writeRecord(answer(), record, *jsonFields_);
        else
            summaries_.push_back({record.value("block", 0),
                                  pdfNameAsUtf8(record.value("pdf", std::string()), options_.pdfPfad), fields});
        ++blocks_;
    });
}

void PrintOutputs::finish(int32_t status)
{
    if (failure_)
        std::rethrow_exception(failure_);
    if (blockFiles_)
        blockFiles_->commit();
    if (jsonFields_) {
        JsonStream& a = answer();
        a.endArray();
        a.key("status");
        a.value(json(status));
        a.key("statusText");
        a.value(json(statusMeaning(status)));
        a.endObject();
        stdout_ << "\n";
        return;
    }
    for (const Summary& s : summaries_)
        stdout_ << "block " << s.block << ": " << s.pdf << ", " << s.fields << " fields printed\n";
    stdout_ << blocks_ << (blocks_ == 1 ? " block" : " blocks") << " printed; " << statusLine(status) << "\n";
}

void PrintOutputs::writeBlockFile(const json& record)
{
    blockFiles_->add([&](std::ostream& out) {
        JsonStream stream(out, FILE_INDENT);
        writeRecord(stream, record, *fileFields_);
        out << "\n";
    });
}

// The keys in the order of a sorted JSON object, the fields in their place; the PDF name shown
// as UTF-8, and any other text that is not valid UTF-8 written with replacements.
void PrintOutputs::writeRecord(JsonStream& stream, const json& record, SpooledFields& fields) const
{
    stream.beginObject();
    bool placed = false;
    const auto placeFields = [&] {
        stream.key(FIELDS);
        fields.writeTo(stream);
        placed = true;
    };
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (!placed && it.key() > FIELDS)
            placeFields();
        stream.key(it.key());
        if (it.key() == "pdf" && it->is_string())
            stream.value(json(pdfNameAsUtf8(it->get_ref<const std::string&>(), options_.pdfPfad)));
        else
            stream.tree(*it);
    }
    if (!placed)
        placeFields();
    stream.endObject();
}

// The answer's head is written with the first record, or at the end when no block was printed.
JsonStream& PrintOutputs::answer()
{
    if (!answer_) {
        answer_.emplace(stdout_, ANSWER_INDENT);
        answer_->beginObject();
        answer_->key("records");
        answer_->beginArray();
    }
    return *answer_;
}

} // namespace oska::oskahost
