/*
 * Decodes a stored logo for display and puts the package's logo in place of one that cannot be
 * shown.
 */
#include "app/PictureConverter.h"

#include "platform/core/Errors.h"
#include "platform/core/Package.h"

namespace TunevaleUWP::Helper {

QVariant PictureConverter::Convert(const QVariant& value) const {
    platform::BitmapImage image;
    // A null value skips decoding; a failed decoding ends in the same fallback, so the markup gets
    // an image either way.
    if (value.isNull() || !platform::succeeds([&] { image = CL.convertToImage(value.toString()); }))
        image = platform::BitmapImage(platform::Package::Current().Logo);
    return QVariant::fromValue(image);
}

QVariant PictureConverter::ConvertBack(const QVariant&) const {
    throw platform::NotImplementedError("a logo is not converted back");
}

} // namespace TunevaleUWP::Helper
