#include "python/PythonLines.h"

#include <optional>
#include <streambuf>
#include <string>

#include "intake/InputResolver.h"
#include "python/PythonItems.h"

namespace py = pybind11;

// The pieces as one stream of bytes, one piece at a time. What the iterable
// raises is kept and the stream ends there, so that no Python error crosses
// the stream's reading; PythonLines raises it in its turn.
class PythonLines::PieceBuffer : public std::streambuf {
public:
    explicit PieceBuffer(const py::handle& pieces) : m_pieces(py::iter(pieces)) {}

    void RaiseKeptError() {
        if (m_error) {
            py::error_already_set error = std::move(*m_error);
            m_error.reset();
            throw error;
        }
        if (m_wrongType) {
            const py::object piece = std::move(m_wrongType);
            PythonItems::RaiseWrongType(piece, "a piece of a text is a str or bytes");
        }
    }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        while (!m_ended) {
            py::object piece = py::reinterpret_steal<py::object>(PyIter_Next(m_pieces.ptr()));
            if (!piece) {
                m_ended = true;
                if (PyErr_Occurred()) m_error.emplace();
                break;
            }
            std::optional<std::string> bytes = PythonItems::Piece(piece);
            if (!bytes) {
                m_ended = true;
                m_wrongType = std::move(piece);
                break;
            }
            if (bytes->empty()) continue;
            m_piece = std::move(*bytes);
            setg(m_piece.data(), m_piece.data(), m_piece.data() + m_piece.size());
            return traits_type::to_int_type(*gptr());
        }
        return traits_type::eof();
    }

    // One piece at a time, so that no piece is taken before it is needed.
    std::streamsize xsgetn(char* buffer, std::streamsize count) override {
        if (count <= 0 || traits_type::eq_int_type(underflow(), traits_type::eof())) return 0;
        const std::streamsize taken = std::min(count, static_cast<std::streamsize>(egptr() - gptr()));
        std::copy(gptr(), gptr() + taken, buffer);
        gbump(static_cast<int>(taken));
        return taken;
    }

private:
    py::iterator m_pieces;
    std::string m_piece;
    bool m_ended = false;
    std::optional<py::error_already_set> m_error;
    py::object m_wrongType;
};

PythonLines::PythonLines(const py::handle& pieces)
    : m_pieces(std::make_unique<PieceBuffer>(pieces)),
      m_text(m_pieces.get()),
      m_lines(m_text, InputResolver::kStandardInputLimit) {}

PythonLines::~PythonLines() = default;

bool PythonLines::Next(WalkItem& item) {
    InputLine line;
    if (!m_lines.Next(line)) {
        m_pieces->RaiseKeptError();
        return false;
    }
    item.input.assign(line.input);
    item.line = line.number;
    item.fault = std::move(line.fault);
    return true;
}
