/*
 * Detects command keys that carry a character and rebuilds them with empty text, keeping the key,
 * modifiers, native codes, repeat state and device.
 */
#include "framework/detail/CommandKey.h"

bool CommandKey::CarriesText(const QKeyEvent& event) {
    return (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) &&
           !event.text().isEmpty();
}

std::unique_ptr<QKeyEvent> CommandKey::WithoutText(const QKeyEvent& event) {
    // A separate event that the caller owns; the original keeps its text.
    return std::make_unique<QKeyEvent>(event.type(), event.key(), event.modifiers(),
                                       event.nativeScanCode(), event.nativeVirtualKey(),
                                       event.nativeModifiers(), QString(), event.isAutoRepeat(),
                                       static_cast<quint16>(event.count()), event.device());
}
