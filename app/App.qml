pragma Singleton
import QtQuick
import TunevaleUWP

// The application's resources, created once before the first page.
QtObject {
    readonly property ViewModelLocator locator: ViewModelLocator {}
    readonly property PictureConverter pictureConverter: PictureConverter {}
    readonly property url defaultLogo: "ms-appx:///Assets/Icons/Logo.png"
}
