#include "comp/oskayuq2/adapters/MetaAccess.h"

namespace oska::yuq2 {
namespace rt = sorvikrules_52_0;

namespace {

const std::string KEY_MetaFeld = "MetaFeld";
const std::string KEY_MetaContainer = "MetaContainer";

// The metadata hands out entities as pointers to const; an empty value means none.
template <class T>
const T* pointerIn(const boost::any& value)
{
    return value.empty() ? nullptr : boost::any_cast<const T*>(value);
}

// A look-up asks with a list of one text. Each thread keeps one such list and writes the name into
// its text in place, so that a look-up allocates nothing but its answer. A look-up made while the
// list is in use (the metadata asking back) gets a list of its own.
class EinTextParameter {
public:
    explicit EinTextParameter(const std::string& text)
    {
        if (inUse_) {
            own_.emplace_back(text);
            list_ = &own_;
            return;
        }
        inUse_ = true;
        boost::any_cast<std::string&>(shared_[0]).assign(text);
        list_ = &shared_;
    }
    ~EinTextParameter()
    {
        if (list_ == &shared_)
            inUse_ = false;
    }
    EinTextParameter(const EinTextParameter&) = delete;
    EinTextParameter& operator=(const EinTextParameter&) = delete;

    const rt::MetaParameterListe& liste() const { return *list_; }

private:
    static thread_local rt::MetaParameterListe shared_;
    static thread_local bool inUse_;
    rt::MetaParameterListe own_;
    const rt::MetaParameterListe* list_ = nullptr;
};

thread_local rt::MetaParameterListe EinTextParameter::shared_{boost::any(std::string())};
thread_local bool EinTextParameter::inUse_ = false;

} // namespace

const rt::IMetaFeld* findeMetaFeld(const rt::IMetaDatenartVZApp& meta, const std::string& name)
{
    const EinTextParameter parameter(name);
    return pointerIn<rt::IMetaFeld>(meta.getWertParams(KEY_MetaFeld, parameter.liste()));
}

const rt::IMetaContainer* findeMetaContainer(const rt::IMetaDatenartVZApp& meta, const std::string& pfad)
{
    const EinTextParameter parameter(pfad);
    return pointerIn<rt::IMetaContainer>(meta.getWertParams(KEY_MetaContainer, parameter.liste()));
}

const std::string* textWert(const boost::any& value) { return boost::any_cast<std::string>(&value); }

const bool* jaNeinWert(const boost::any& value) { return boost::any_cast<bool>(&value); }

} // namespace oska::yuq2
