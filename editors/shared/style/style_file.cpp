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

ErrorNumber load_style(GraphFamily family, std::string_view file, StyleTransfer move, SharedRecord& record) {
    try {
        ByteReader in(file);
        if (in.read<FileSignature>() != style_file_signature)
            return ErrorNumber::InvalidFile;
        if (in.read<GraphKind>() != formats[family].kind)
            return ErrorNumber::ConfigKind;
        formats[family].body->read(in, move, record);
        return ErrorNumber::None;
    } catch (const EndOfBytes&) {
        return ErrorNumber::ReadFile;
    }
}

template <class Load>
ErrorNumber read_style(std::string_view name, SharedRecord& record, Load load) {
    const auto contents = machine::read_file(name);
    if (!contents)
        return contents.error() == machine::DosError::ReadFault ? ErrorNumber::ReadFile : ErrorNumber::FindFile;
    return load(*contents, record);
}

/// Fills the graph's unset style bytes from a style file.
ErrorNumber read_config(GraphFamily family, SharedRecord& record) {
    return read_style(default_style_name(family), record, [family](std::string_view file, SharedRecord& into) {
        return load_style(family, file, StyleTransfer(StyleTransfer::FillUnset), into);
    });
}

/// Writes the default file from the built-in style.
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
    return read_style(file_name, record, [family](std::string_view file, SharedRecord& into) {
        return load_style(family, file, StyleTransfer(StyleTransfer::Replace), into);
    });
}

ErrorNumber save_style(GraphFamily family, const SharedRecord& record, std::string_view file_name) {
    if (!has_style_of(family, record))
        return ErrorNumber::ConfigKind;
    ByteWriter out = begin_file(formats[family]);
    formats[family].body->write(out, record);
    return write_file(file_name, out);
}

} // namespace nuv::editors
