/*
 * Holds the words of a confirmation prompt and of the error messages as plain records. Each record
 * lists its fields to `engine::Fields` under quoted keys, and those keys, not the C++ names, are
 * what the serializer sees.
 */
#pragma once

#include "engine/serial/fields.h"

#include <string>

// Two kinds of asset that no section of the settings holds.

namespace velmora {

// Unlike `ErrorMessages`, whose strings start empty, this record has wording of its own before any
// data is read.
struct PreferencesSettings {
    std::string ResetConfirmTitle = "Are you sure?";
    std::string ResetConfirmDescription =
        "Are you sure you wanna empty this gallery?\n All gallery items will be moved to the backpack.";
    std::string ResetConfirmYes = "Go Back";
    std::string ResetConfirmNo = "I am sure";

    void Describe(engine::Fields& f) {
        f("ResetConfirmTitle", ResetConfirmTitle)("ResetConfirmDescription", ResetConfirmDescription);
        f("ResetConfirmYes", ResetConfirmYes)("ResetConfirmNo", ResetConfirmNo);
    }
};

struct ErrorMessages {
    struct Error {
        std::string Name, Massage, Button;

        void Describe(engine::Fields& f) { f("Name", Name)("Massage", Massage)("Button", Button); }
    };

    Error NoInternetConnectionMarket, NoInternetConnectionOther, ServiceUnavailable, UnauthorizedRequest;
    Error InsufficientStorage, OutOfMemory, AssetNotFound, GalleryNotFound, OtherRuntimeError, UnknownError;

    // The keys differ from the members by a leading underscore and a small first letter, so
    // `OutOfMemory` goes by "_outOfMemory". A new member needs an entry here too, or its strings
    // stay empty.
    void Describe(engine::Fields& f) {
        f("_noInternetConnectionMarket", NoInternetConnectionMarket);
        f("_noInternetConnectionOther", NoInternetConnectionOther);
        f("_serviceUnavailable", ServiceUnavailable)("_unauthorizedRequest", UnauthorizedRequest);
        f("_insufficientStorage", InsufficientStorage)("_outOfMemory", OutOfMemory);
        f("_assetNotFound", AssetNotFound)("_galleryNotFound", GalleryNotFound);
        f("_otherRuntimeError", OtherRuntimeError)("_unknownError", UnknownError);
    }
};

} // namespace velmora
