#pragma once

struct Job;

// Makes the sprites, frame sequences and GIFs that a picture file describes.
void BakePicture(Job& job);
