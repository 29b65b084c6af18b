#pragma once
#include "names/ner_lines.h"

// The rule passes of the name tagger, in order: known phrases, organisations (openers, legal
// forms and head words, "X of Y"), streets and addresses, place patterns, labelled fields, the
// issuer under a bill's title, persons (owners of personal papers, after titles, greetings and
// sign-offs, ticket names, Vietnamese names, name pairs), bodies named by their context, places
// by their context, and single words last. Each pass decides words the earlier ones left.
namespace names::tagger {

void applyRules(Document& document);

}  // namespace names::tagger
