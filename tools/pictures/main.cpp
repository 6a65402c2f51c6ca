// pictures SET DIRECTORY: draws the pictures of one library, and writes the resource script SET.rc that names them.
#include <iostream>
#include <string_view>

#include "tools/pictures/library_pictures.h"

namespace {

using namespace orbelis::pictures;

constexpr std::pair<std::string_view, void (*)(PictureSet&)> kSets[] = {
    {"device_pictures", AddDevicePictures}, {"image_pictures", AddImagePictures}, {"dialog_icons", AddDialogIcons}};

}  // namespace

int main(int count, char** arguments) {
    if (count == 3) {
        for (const auto& [name, fill] : kSets) {
            if (name != arguments[1]) continue;
            try {
                PictureSet set;
                fill(set);
                return set.Write(arguments[2], std::string(name)) ? 0 : 1;
            } catch (const std::exception& fault) {
                std::cerr << "pictures: " << fault.what() << '\n';
                return 1;
            }
        }
    }
    std::cerr << "usage: pictures device_pictures|image_pictures|dialog_icons DIRECTORY\n";
    return 2;
}
