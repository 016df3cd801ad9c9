#pragma once

#include "fields/FieldFamily.h"

// The fields that every input's report has ahead of its readings: the input
// as named, the payload, the notification's time and ESN, and the page that
// the tab "ZEB-3 && Up" shows. A field that every input has goes here.
class MessageFieldTable {
public:
    static const FieldFamily& Family();
};
