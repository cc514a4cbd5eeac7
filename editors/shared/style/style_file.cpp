#include "editors/shared/style/style_file.hpp"

#include "editors/shared/style/style_body.hpp"
#include "platform/machine/files.hpp"
#include "records/files.hpp"

namespace nuv::editors {
namespace {

struct StyleFormat {
    GraphKind kind;
    std::string_view extension;
    const StyleBody* body;
};

constexpr EnumArray<GraphFamily, StyleFormat, 4> formats{{{
    {GraphKind::Graph2D, "g2d", &body_2d},
    {GraphKind::Graph3D, "g3d", &body_3d},
    {GraphKind::Multivariate, "gmi", &body_mv},
    {GraphKind::Page, "", nullptr},
}}};

bool has_style_of(GraphFamily family, const SharedRecord& record) {
    return formats[family].body && family_of(record.graph_kind) == family;
}

ByteWriter begin_file(const StyleFormat& format) {
    ByteWriter out;
    out.write(style_file_signature);
    out.write(format.kind);
    return out;
}

ErrorNumber write_file(std::string_view name, const ByteWriter& out) {
    auto file = machine::File::replace(name);
    if (!file)
        return ErrorNumber::CreateFile;
    if (failed(file->write(out.contents())) || failed(file->close()))
        return ErrorNumber::WriteFile;
    return ErrorNumber::None;
}

ErrorNumber read_file(std::string_view name, const StyleFormat& format, StyleTransfer move, SharedRecord& record) {
    const auto contents = machine::read_file(name);
    if (!contents)
        return contents.error() == machine::DosError::ReadFault ? ErrorNumber::ReadFile : ErrorNumber::FindFile;
    try {
        ByteReader in(*contents);
        if (in.read<FileSignature>() != style_file_signature)
            return ErrorNumber::InvalidFile;
        if (in.read<GraphKind>() != format.kind)
            return ErrorNumber::ConfigKind;
        format.body->read(in, move, record);
        return ErrorNumber::None;
    } catch (const EndOfBytes&) {
        return ErrorNumber::ReadFile;
    }
}

ErrorNumber read_config(GraphFamily family, SharedRecord& record) {
    return read_file(default_style_name(family), formats[family], StyleTransfer(StyleTransfer::FillUnset), record);
}

ErrorNumber write_default(GraphFamily family) {
    ByteWriter out = begin_file(formats[family]);
    formats[family].body->write_default(out);
    return write_file(default_style_name(family), out);
}

} // namespace

std::string_view style_extension(GraphFamily family) {
    return formats[family].extension;
}

std::string default_style_name(GraphFamily family) {
    return "config." + std::string(style_extension(family));
}

ErrorNumber ensure_config(GraphFamily family, SharedRecord& record) {
    if (!has_style_of(family, record))
        return ErrorNumber::ConfigKind;
    if (read_config(family, record) == ErrorNumber::None)
        return ErrorNumber::None;
    if (write_default(family) != ErrorNumber::None)
        return ErrorNumber::DiskFull;
    return read_config(family, record);
}

ErrorNumber retrieve_style(GraphFamily family, SharedRecord& record, std::string_view file_name) {
    if (!has_style_of(family, record))
        return ErrorNumber::ConfigKind;
    return read_file(file_name, formats[family], StyleTransfer(StyleTransfer::Replace), record);
}

ErrorNumber save_style(GraphFamily family, const SharedRecord& record, std::string_view file_name) {
    if (!has_style_of(family, record))
        return ErrorNumber::ConfigKind;
    ByteWriter out = begin_file(formats[family]);
    formats[family].body->write(out, record);
    return write_file(file_name, out);
}

} // namespace nuv::editors
