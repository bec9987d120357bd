#pragma once

// The program's texts in the user's language.
//
// Every text the user reads is marked where it is written, with a context
// that tells the translators what kind of text it is:
//  - Translate(context, text) where it is shown;
//  - QUORVIN_TRANSLATABLE(context, text) where it is only written down (in
//    a table), to be shown through Translate later; the mark leaves the text
//    as it is.
// The translators' tools read both marks (tools/update_translations.sh)
// into translations/quorvin_<language>.ts. Until the application installs a
// translator (app/translations.h), and for English, every text is its own.
// Texts may hold printf-style placeholders, which a translation keeps.

#include <functional>
#include <string>

#define QUORVIN_TRANSLATABLE(context, text) text

namespace quorvin {

// The text in the user's language; the text itself where there is no
// translation.
std::string Translate(const char* context, const char* text);

// Where Translate looks: a function of context and text giving the
// translation, or an empty string for none. An empty function (the start)
// translates nothing.
using Translator = std::function<std::string(const char* context, const char* text)>;
void SetTranslator(Translator translator);

struct ElementRecord;

// The element's name in the user's language.
std::string ElementName(const ElementRecord& element);

}  // namespace quorvin
