// The least that a game of this kind must do, to measure the game against: a window opened with OpenGL ES 3 as the
// game opens its own, and on it 600 alpha-blended quads of one 512×512 atlas, four screens of fill, drawn every frame
// at 60 frames a second without waiting for the display.
//
//     brightmoor-bare [SECONDS]
//
// After SECONDS (3 unless given) it quits and prints, a fact a line, what the game prints with --measure: when the
// first frame was presented, in seconds from the start of the process; its peak and resident memory; how many shared
// libraries it maps; and the median and the slowest of its later frames, each from waking to the end of the swap.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { kWidth = 720, kHeight = 1280, kAtlas = 512, kCell = 64, kQuads = 600, kMostFrames = 100000 };
// Each quad is this many pixels a side, so that the 600 of them cover four screens.
static const float kQuadSide = 78.4f;

typedef struct {
    float x, y, u, v;
    unsigned char color[4];
} Vertex;

static double Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static GLuint Shader(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, NULL, log);
        fprintf(stderr, "A shader does not compile: %s\n", log);
        exit(1);
    }
    return shader;
}

static GLuint Program(void) {
    const char* vertex =
        "#version 300 es\n"
        "uniform vec2 screenSize;\n"
        "layout(location = 0) in vec2 position;\n"
        "layout(location = 1) in vec2 vertexUv;\n"
        "layout(location = 2) in vec4 vertexColor;\n"
        "out vec2 uv;\n"
        "out vec4 color;\n"
        "void main() {\n"
        "    uv = vertexUv;\n"
        "    color = vertexColor;\n"
        "    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);\n"
        "}\n";
    const char* fragment =
        "#version 300 es\n"
        "precision highp float;\n"
        "uniform sampler2D page;\n"
        "in vec2 uv;\n"
        "in vec4 color;\n"
        "out vec4 result;\n"
        "void main() { result = texture(page, uv) * color; }\n";
    const GLuint program = glCreateProgram();
    glAttachShader(program, Shader(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, Shader(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    return program;
}

// 64 discs with soft edges, each of its own colour, premultiplied.
static void MakeAtlas(void) {
    static unsigned char pixels[kAtlas * kAtlas * 4];
    for (int y = 0; y < kAtlas; ++y) {
        for (int x = 0; x < kAtlas; ++x) {
            const int cell = y / kCell * (kAtlas / kCell) + x / kCell;
            const float dx = (float)(x % kCell) - kCell / 2 + 0.5f, dy = (float)(y % kCell) - kCell / 2 + 0.5f;
            float alpha = (kCell / 2 - 2) - SDL_sqrtf(dx * dx + dy * dy);
            alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
            unsigned char* pixel = &pixels[(y * kAtlas + x) * 4];
            pixel[0] = (unsigned char)(alpha * (float)(80 + cell * 2));
            pixel[1] = (unsigned char)(alpha * (float)(200 - cell));
            pixel[2] = (unsigned char)(alpha * (float)(120 + cell));
            pixel[3] = (unsigned char)(alpha * 255);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kAtlas, kAtlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kAtlas, kAtlas, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The quads drift over the screen, so that no two frames are alike.
static void MakeQuads(Vertex* vertices, int frame) {
    unsigned seed = 12345;
    for (int quad = 0; quad < kQuads; ++quad) {
        seed = seed * 1103515245u + 12345u;
        const int cell = (int)(seed >> 16) % ((kAtlas / kCell) * (kAtlas / kCell));
        const float x = (float)((seed >> 4) % (kWidth - 78)), y = (float)((seed >> 8) % (kHeight - 78));
        const float drift = (float)((frame + quad) % 60) / 60.0f * 8.0f;
        const float u = (float)(cell % (kAtlas / kCell) * kCell) / kAtlas,
                    v = (float)(cell / (kAtlas / kCell) * kCell) / kAtlas;
        const float side = (float)kCell / kAtlas;
        const float corners[4][4] = {{x, y, u, v},
                                     {x + kQuadSide, y, u + side, v},
                                     {x + kQuadSide, y + kQuadSide, u + side, v + side},
                                     {x, y + kQuadSide, u, v + side}};
        for (int corner = 0; corner < 4; ++corner) {
            Vertex* vertex = &vertices[quad * 4 + corner];
            vertex->x = corners[corner][0] + drift;
            vertex->y = corners[corner][1];
            vertex->u = corners[corner][2];
            vertex->v = corners[corner][3];
            memset(vertex->color, 230, sizeof vertex->color);
        }
    }
}

// Since the system started this process, as the game's --measure counts it: the start is given in clock ticks since
// the system booted, the 22nd field of /proc/self/stat, and the middle of its tick is taken.
static double SecondsSinceProcessStart(void) {
    struct timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    FILE* stat = fopen("/proc/self/stat", "r");
    char text[4096] = "";
    const size_t length = stat ? fread(text, 1, sizeof text - 1, stat) : 0;
    if (stat) fclose(stat);
    text[length] = 0;
    // After the program's name, in brackets that may hold brackets of their own, come the third field and on.
    const char* field = strrchr(text, ')');
    for (int skipped = 0; field && skipped < 20; ++skipped) field = strchr(field + 1, ' ');
    const double ticks = field ? strtod(field + 1, NULL) : 0;
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9 - (ticks + 0.5) / (double)sysconf(_SC_CLK_TCK);
}

static long StatusKilobytes(const char* field) {
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    long kilobytes = 0;
    const size_t length = strlen(field);
    while (status && fgets(line, sizeof line, status)) {
        if (strncmp(line, field, length) == 0) kilobytes = strtol(line + length + 1, NULL, 10);
    }
    if (status) fclose(status);
    return kilobytes;
}

static int SharedLibraries(void) {
    FILE* maps = fopen("/proc/self/maps", "r");
    char line[4096], last[4096] = "";
    int count = 0;
    while (maps && fgets(line, sizeof line, maps)) {
        const char* path = strchr(line, '/');
        if (!path || !strstr(path, ".so")) continue;
        if (strcmp(path, last) != 0) ++count;
        snprintf(last, sizeof last, "%s", path);
    }
    if (maps) fclose(maps);
    return count;
}

static int Ascending(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? atof(argv[1]) : 3;
    // As the game opens its window.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "No display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!context) {
        fprintf(stderr, "No OpenGL ES 3: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);

    const GLuint program = Program();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), kWidth, kHeight);
    MakeAtlas();
    GLuint layout = 0, buffers[2] = {0, 0};
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    static GLushort indices[kQuads * 6];
    for (int quad = 0; quad < kQuads; ++quad) {
        const GLushort first = (GLushort)(quad * 4), corners[6] = {0, 1, 2, 0, 2, 3};
        for (int index = 0; index < 6; ++index) indices[quad * 6 + index] = (GLushort)(first + corners[index]);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (const void*)offsetof(Vertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (const void*)offsetof(Vertex, u));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (const void*)offsetof(Vertex, color));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    static Vertex vertices[kQuads * 4];
    static double frames[kMostFrames];
    int frameCount = 0;
    const double start = Now();
    double next = start, firstFrame = 0;
    for (int quit = 0; !quit && frameCount < kMostFrames; ++frameCount) {
        next += 1.0 / 60;
        if (next > Now()) SDL_Delay((Uint32)((next - Now()) * 1000));
        if (next < Now()) next = Now();
        const double wake = Now();
        for (SDL_Event event; SDL_PollEvent(&event);) quit |= event.type == SDL_QUIT;
        MakeQuads(vertices, frameCount);
        glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
        glClearColor(0.1f, 0.04f, 0.14f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, kQuads * 6, GL_UNSIGNED_SHORT, NULL);
        SDL_GL_SwapWindow(window);
        const double swapped = Now();
        if (frameCount == 0) firstFrame = SecondsSinceProcessStart();
        frames[frameCount] = (swapped - wake) * 1e3;
        quit |= swapped - start > seconds;
    }

    // The later half of the frames, when nothing is new any more.
    const int later = frameCount / 2;
    qsort(frames + later, (size_t)(frameCount - later), sizeof frames[0], Ascending);
    printf("first_frame_s %.6f\n", firstFrame);
    printf("peak_kB %ld\n", StatusKilobytes("VmHWM:"));
    printf("resident_kB %ld\n", StatusKilobytes("VmRSS:"));
    printf("shared_libraries %d\n", SharedLibraries());
    printf("frame_median_ms %.3f\n", frames[later + (frameCount - later) / 2]);
    printf("frame_slowest_ms %.3f\n", frames[frameCount - 1]);
    printf("frames %d\n", frameCount - later);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
