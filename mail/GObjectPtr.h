#pragma once

#include <memory>

#include <glib-object.h>

// Owns one reference of a GObject (a GMime stream, parser or message).
struct GObjectUnref {
    void operator()(void* object) const {
        if (object != nullptr) g_object_unref(object);
    }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;
