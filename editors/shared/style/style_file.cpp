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

using LoadConfig = ErrorNumber (*)(std::string_view file, SharedRecord& record);
using ReadConfig = ErrorNumber (*)(SharedRecord& record);
using WriteDefault = ErrorNumber (*)();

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

ErrorNumber read_config(GraphFamily family, SharedRecord& record, LoadConfig load_config) {
    return read_style(default_style_name(family), record, load_config);
}

ErrorNumber ensure_config(GraphFamily family, SharedRecord& record, ReadConfig read_config,
                          WriteDefault write_default) {
    if (!has_style_of(family, record))
        return ErrorNumber::ConfigKind;
    if (read_config(record) == ErrorNumber::None)
        return ErrorNumber::None;
    if (write_default() != ErrorNumber::None)
        return ErrorNumber::DiskFull;
    return read_config(record);
}

ErrorNumber load_config(GraphFamily family, std::string_view file, SharedRecord& record) {
    return load_style(family, file, StyleTransfer(StyleTransfer::FillUnset), record);
}

ErrorNumber write_default(GraphFamily family) {
    ByteWriter out = begin_file(formats[family]);
    formats[family].body->write_default(out);
    return write_file(default_style_name(family), out);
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

constexpr StyleFileRoutines routines_g2d{ensure_config_g2d, retrieve_style_g2d, save_style_g2d};
constexpr StyleFileRoutines routines_g3d{ensure_config_g3d, retrieve_style_g3d, save_style_g3d};
constexpr StyleFileRoutines routines_gmi{ensure_config_gmi, retrieve_style_gmi, save_style_gmi};

} // namespace

std::string_view style_extension(GraphFamily family) {
    return formats[family].extension;
}

std::string default_style_name(GraphFamily family) {
    return "config." + std::string(style_extension(family));
}

ErrorNumber ensure_config_g2d(SharedRecord& record) {
    return ensure_config(GraphFamily::Graph2D, record, read_config_g2d, write_default_g2d);
}
ErrorNumber ensure_config_g3d(SharedRecord& record) {
    return ensure_config(GraphFamily::Graph3D, record, read_config_g3d, write_default_g3d);
}
ErrorNumber ensure_config_gmi(SharedRecord& record) {
    return ensure_config(GraphFamily::Multivariate, record, read_config_gmi, write_default_gmi);
}

ErrorNumber read_config_g2d(SharedRecord& record) {
    return read_config(GraphFamily::Graph2D, record, load_config_g2d);
}
ErrorNumber read_config_g3d(SharedRecord& record) {
    return read_config(GraphFamily::Graph3D, record, load_config_g3d);
}
ErrorNumber read_config_gmi(SharedRecord& record) {
    return read_config(GraphFamily::Multivariate, record, load_config_gmi);
}

ErrorNumber load_config_g2d(std::string_view file, SharedRecord& record) {
    return load_config(GraphFamily::Graph2D, file, record);
}
ErrorNumber load_config_g3d(std::string_view file, SharedRecord& record) {
    return load_config(GraphFamily::Graph3D, file, record);
}
ErrorNumber load_config_gmi(std::string_view file, SharedRecord& record) {
    return load_config(GraphFamily::Multivariate, file, record);
}

ErrorNumber write_default_g2d() {
    return write_default(GraphFamily::Graph2D);
}
ErrorNumber write_default_g3d() {
    return write_default(GraphFamily::Graph3D);
}
ErrorNumber write_default_gmi() {
    return write_default(GraphFamily::Multivariate);
}

ErrorNumber retrieve_style_g2d(SharedRecord& record, std::string_view file_name) {
    return retrieve_style(GraphFamily::Graph2D, record, file_name);
}
ErrorNumber retrieve_style_g3d(SharedRecord& record, std::string_view file_name) {
    return retrieve_style(GraphFamily::Graph3D, record, file_name);
}
ErrorNumber retrieve_style_gmi(SharedRecord& record, std::string_view file_name) {
    return retrieve_style(GraphFamily::Multivariate, record, file_name);
}

ErrorNumber save_style_g2d(const SharedRecord& record, std::string_view file_name) {
    return save_style(GraphFamily::Graph2D, record, file_name);
}
ErrorNumber save_style_g3d(const SharedRecord& record, std::string_view file_name) {
    return save_style(GraphFamily::Graph3D, record, file_name);
}
ErrorNumber save_style_gmi(const SharedRecord& record, std::string_view file_name) {
    return save_style(GraphFamily::Multivariate, record, file_name);
}

const StyleFileRoutines* style_file_routines(GraphFamily family) {
    switch (family) {
    case GraphFamily::Graph2D: return &routines_g2d;
    case GraphFamily::Graph3D: return &routines_g3d;
    case GraphFamily::Multivariate: return &routines_gmi;
    case GraphFamily::Page: return nullptr;
    }
    return nullptr;
}

} // namespace nuv::editors
