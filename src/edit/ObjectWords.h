#pragma once
// The words an object shows, as a designer thinks of them: a button's caption and tooltip live
// inside its "LINK" (LINKTEXT, TOOLTIP), a text's and a group box's caption is its "TEXT". The
// file keeps them where the menu reads them; editors ask and set them here.
#include "edit/PageEditor.h"
#include "model/Kinds.h"

#include <string>

enum class ObjectWords { Caption, Tooltip };

// Whether objects of the kind show those words at all.
bool HasObjectWords(ObjectKind kind, ObjectWords words);
// The words as the menu shows them (a button's message lines are one line each); empty for an
// object without them.
std::wstring ObjectWordsOf(const CPageEditor& editor, int index, ObjectWords words);
// Sets the words, one undo step (the button's link entries that were not edited stay as
// written). False when nothing changed or the words cannot be written: a character that splits
// the link's entries, a line break, a key the menu would read in their place, or a character a
// hexadecimal page cannot hold.
bool SetObjectWords(CPageEditor& editor, int index, ObjectWords words, const std::wstring& text);
