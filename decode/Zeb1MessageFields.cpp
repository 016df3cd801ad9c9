#include "decode/Zeb1MessageFields.h"

void Zeb1MessageFields::ResetFields() { *this = Zeb1MessageFields{}; }
