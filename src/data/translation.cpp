#include "data/translation.h"

#include "data/elementrecord.h"

namespace quorvin {

namespace {

Translator& Current()
{
    static Translator translator;
    return translator;
}

}  // namespace

std::string Translate(const char* context, const char* text)
{
    if (const Translator& translator = Current()) {
        std::string translated = translator(context, text);
        if (!translated.empty())
            return translated;
    }
    return text;
}

void SetTranslator(Translator translator)
{
    Current() = std::move(translator);
}

std::string ElementName(const ElementRecord& element)
{
    return Translate("Element", element.Name);
}

}  // namespace quorvin
