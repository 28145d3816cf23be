#pragma once

/// The keys of the messages that the application sends to the background task.
namespace ClassLibrary::PlaybackCommands {

/// Its value is the address of the stream.
constexpr auto Play = "Play";
/// Pauses; its value is not read.
constexpr auto Stop = "Stop";

} // namespace ClassLibrary::PlaybackCommands
