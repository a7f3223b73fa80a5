// The yardstick of a start: a bare EGL and OpenGL ES program that decodes the pictures of a list of quads, draws them
// once and says so on standard output.
//
//     velmora-bare-frame FOLDER
//
// FOLDER/quads.txt has one line for each texture, "texture FILE", its PNG in FOLDER, and then one for each quad,
// "quad TEXTURE X Y WIDTH HEIGHT U V UV_WIDTH UV_HEIGHT", with the texture's number in the order of the lines.

#include "gl/headless_gl.h"
#include "support/bare_gl.h"

#include <GLES3/gl3.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

velmora::engine::Picture DecodePng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error("Cannot read " + file.string());
    image.format = PNG_FORMAT_RGBA;
    velmora::engine::Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    // The picture's rows go upwards, as OpenGL's do.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, picture.Data(), stride, nullptr))
        throw std::runtime_error("Cannot decode " + file.string());
    return picture;
}

} // namespace

int main(int count, char** arguments) {
    using namespace velmora;
    if (count != 2) {
        std::cerr << "usage: velmora-bare-frame FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = arguments[1];
        std::ifstream list(folder / "quads.txt");
        if (!list)
            throw std::runtime_error("There is no quads.txt.");
        std::vector<engine::Picture> pictures;
        std::vector<std::pair<size_t, bench::BareGl::Quad>> quads;
        for (std::string line; std::getline(list, line);) {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            if (kind == "texture") {
                std::string file;
                words >> file;
                pictures.push_back(DecodePng(folder / file));
            } else if (kind == "quad") {
                size_t texture = 0;
                bench::BareGl::Quad quad;
                words >> texture >> quad.Area.X >> quad.Area.Y >> quad.Area.Width >> quad.Area.Height >> quad.Uv.X >>
                    quad.Uv.Y >> quad.Uv.Width >> quad.Uv.Height;
                if (!words || texture >= pictures.size())
                    throw std::runtime_error("A quad is damaged: " + line);
                quads.emplace_back(texture, quad);
            }
        }

        sandbox::HeadlessGl gl(1280, 720);
        bench::BareGl bare(gl.Width(), gl.Height());
        std::vector<unsigned> textures;
        textures.reserve(pictures.size());
        for (engine::Picture& picture : pictures)
            textures.push_back(bare.AddTexture(std::move(picture)));
        std::vector<bench::BareGl::Quad> drawn;
        drawn.reserve(quads.size());
        for (auto [texture, quad] : quads) {
            quad.Texture = textures[texture];
            drawn.push_back(quad);
        }
        bare.Draw(drawn);
        glFinish();
        std::cout << "drawn " << drawn.size() << std::endl;
        // Stays until told to go, so that its memory can be read while it shows the picture.
        std::cin.get();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
