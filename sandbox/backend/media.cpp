#include "files.h"
#include "site.h"

namespace velmora::sandbox {
namespace {

std::string ContentTypeOf(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types = {
        {".png", "image/png"}, {".jpg", "image/jpeg"},  {".jpeg", "image/jpeg"},
        {".gif", "image/gif"}, {".webp", "image/webp"},
    };
    const auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

Router::Route FolderRoute(const std::filesystem::path& folder) {
    return [folder](const Request&, const Router::Arguments& segments) {
        std::filesystem::path file = folder;
        for (const std::string& segment : segments) {
            Require(segment != ".." && segment.find('/') == segment.npos && segment.find('\0') == segment.npos,
                    "This is not a picture's name");
            file /= segment;
        }
        auto content = ReadFile(file);
        if (!content)
            throw Refusal(404, "There is no such picture");
        return Response{200, std::move(*content), ContentTypeOf(file)};
    };
}

} // namespace

void MountMedia(Site& site) {
    const std::filesystem::path uploads = site.DataFolder / "uploads";
    create_directories(uploads);
    site.Routes.Add("GET pictures/**", FolderRoute(site.SeedFolder / "pictures"));
    site.Routes.Add("GET uploads/*", FolderRoute(uploads));
    site.ForPlayers("POST media-provider/api/images/upload/gallery", [&site, uploads](const Call& call) {
        const auto file = call.Http.Files.find("file");
        Require(file != call.Http.Files.end(), "The form has no field \"file\"");
        if (file->second.ContentType != "image/png" || !file->second.Data.starts_with("\x89PNG\r\n\x1a\n"))
            throw Refusal(415, "A snapshot must be a PNG picture");
        const std::string id = RandomId();
        WritePrivateFile(uploads / (id + ".png"), file->second.Data);
        return Reply({{"id", id}, {"publicUrl", site.Url + "/uploads/" + id + ".png"}}, 201);
    });
}

} // namespace velmora::sandbox
