// The mail library's own parse of a mailbox, for the mail benchmark: a bare
// loop that reads every message of an mbox with GMime and decodes every
// attachment into memory, doing nothing else. Prints the attachments' count.
#include <cstdio>

#include <fcntl.h>

#include <gmime/gmime.h>

namespace {

int DecodeAttachments(GMimeObject* top) {
    int count = 0;
    GMimePartIter* iter = g_mime_part_iter_new(top);
    do {
        GMimeObject* current = g_mime_part_iter_get_current(iter);
        if (current == nullptr || !GMIME_IS_PART(current)) continue;
        GMimePart* part = GMIME_PART(current);
        if (g_mime_part_get_filename(part) == nullptr) continue;
        GMimeStream* memory = g_mime_stream_mem_new();
        g_mime_data_wrapper_write_to_stream(g_mime_part_get_content(part), memory);
        g_object_unref(memory);
        ++count;
    } while (g_mime_part_iter_next(iter));
    g_mime_part_iter_free(iter);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    g_mime_init();
    GMimeStream* stream = g_mime_stream_fs_open(argv[1], O_RDONLY, 0, nullptr);
    if (stream == nullptr) return 1;
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    g_mime_parser_set_format(parser, GMIME_FORMAT_MBOX);
    int count = 0;
    while (!g_mime_parser_eos(parser)) {
        GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
        if (message == nullptr) break;
        count += DecodeAttachments(g_mime_message_get_mime_part(message));
        g_object_unref(message);
    }
    g_object_unref(parser);
    g_object_unref(stream);
    std::printf("%d\n", count);
    return 0;
}
