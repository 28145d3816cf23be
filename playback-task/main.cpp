/*
 * Hands the host a factory, not a finished task.
 */
#include "playback-task/BackgroundAudioTask.h"

int main(int argc, char** argv) {
    return platform::background::hostBackgroundTask(argc, argv, std::make_unique<TPlayer::BackgroundAudioTask>);
}
