/*
 * Adds a GObject subtype of GMime's file stream whose read asks a stop check first and otherwise
 * calls the parent's read; the rest of the stream's behaviour is inherited.
 */
#include "mail/StopStream.h"

namespace {

// The parent struct must stay first: GObject and the casts here use one pointer for both.
struct ZebStopStream {
    GMimeStreamFs parent;
    const MailReader::StopCheck* stopRequested;
};

struct ZebStopStreamClass {
    GMimeStreamFsClass parent;
};

GMimeStreamClass* g_parentClass = nullptr;

ssize_t Read(GMimeStream* stream, char* buffer, std::size_t length) {
    const auto* self = reinterpret_cast<ZebStopStream*>(stream);
    // A null pointer or an empty function means no stop; -1 reports a failed read, not an end of
    // file.
    if (self->stopRequested != nullptr && *self->stopRequested && (*self->stopRequested)())
        return -1;
    return g_parentClass->read(stream, buffer, length);
}

void ClassInit(gpointer klass, gpointer) {
    g_parentClass = static_cast<GMimeStreamClass*>(g_type_class_peek_parent(klass));
    // The class starts with its parent's methods, so this replaces read alone.
    static_cast<GMimeStreamClass*>(klass)->read = Read;
}

GType StopStreamType() {
    static const GType type = g_type_register_static_simple(
        GMIME_TYPE_STREAM_FS, "ZebStopStream", sizeof(ZebStopStreamClass), ClassInit,
        sizeof(ZebStopStream), nullptr, GTypeFlags{});
    return type;
}

}  // namespace

// As g_mime_stream_fs_new, for the subtype.
GMimeStream* StopStream::New(int fd, const MailReader::StopCheck* stopRequested) {
    auto* self = static_cast<ZebStopStream*>(g_object_new(StopStreamType(), nullptr));
    self->stopRequested = stopRequested;
    self->parent.owner = TRUE;
    self->parent.eos = FALSE;
    self->parent.fd = fd;
    auto* stream = reinterpret_cast<GMimeStream*>(self);
    g_mime_stream_construct(stream, 0, -1);
    return stream;
}
