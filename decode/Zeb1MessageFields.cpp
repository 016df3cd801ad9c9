#include "decode/Zeb1MessageFields.h"

// Copying from a cleared object keeps the strings' storage, so that a page
// that decodes on every keystroke does not allocate for its texts again.
void Zeb1MessageFields::ResetFields() {
    static const Zeb1MessageFields kCleared;
    *this = kCleared;
}
