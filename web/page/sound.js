// The game's four clips through the Web Audio API. The samples come from the game's own WAVE
// reader in the module; the rules time a waiting play by the clip's length, so nothing here
// holds the day. The clips are fetched after the first window: one that has not come yet plays
// as a missing one does, silent and holding nothing. Browsers let sound start only after a click or a key: until then a clip plays
// silently, and the day goes on exactly the same.
export const clipNames = ["phone", "carbeep", "ding", "tada"];

export class Sound {
    constructor(module) {
        this.module = module;
        this.clips = new Map();  // name -> {rate, channels, samples}, or an AudioBuffer once made
        this.context = null;
        this.output = null;
        this.muted = false;
        this.played = [];  // every play the rules asked for: {clip, at, heard, holds}
    }

    // Starts fetching the clips, before the module is there to read them.
    static fetchClips() {
        return new Map(clipNames.map(name => [name, fetch(`sounds/${name}.wav`).then(async response => {
            if (!response.ok) throw new Error(`HTTP ${response.status}`);
            return new Uint8Array(await response.arrayBuffer());
        })]));
    }

    // Reads each fetched clip and tells the rules its length; a missing or unreadable clip stays
    // silent.
    async load(game, fetched) {
        await Promise.all(clipNames.map(async name => {
            const file = `sounds/${name}.wav`;
            try {
                const bytes = await fetched.get(name);
                const decoded = this.module.decodeClip(bytes);
                if (!game.setClip(name, bytes) || !decoded) throw new Error("not a WAVE clip the game can play");
                this.clips.set(name, decoded);
            } catch (error) {
                console.warn(`Crustopolis: the sound ${file} could not be loaded (${error.message}); the game plays without it.`);
            }
        }));
    }

    // Called on the first click or key: the browser now lets the page make sound.
    unlock() {
        if (this.context) return;
        const AudioContext = window.AudioContext || window.webkitAudioContext;
        if (!AudioContext) return;
        this.context = new AudioContext();
        this.output = this.context.createGain();
        this.output.gain.value = this.muted ? 0 : 1;
        this.output.connect(this.context.destination);
    }

    // holds: how long the rules hold the day for this play, when it waits (0 for a clip not in).
    play(name, holds) {
        const entry = { clip: name, at: performance.now(), heard: false, holds };
        this.played.push(entry);
        const clip = this.clips.get(name);
        if (!clip || !this.context) return;
        const source = this.context.createBufferSource();
        source.buffer = this.buffer(name, clip);
        source.connect(this.output);
        source.start();
        entry.heard = true;
    }

    buffer(name, clip) {
        if (clip instanceof AudioBuffer) return clip;
        const frames = clip.samples.length / clip.channels;
        const buffer = this.context.createBuffer(clip.channels, frames, clip.rate);
        for (let c = 0; c < clip.channels; ++c) {
            const channel = buffer.getChannelData(c);
            for (let i = 0; i < frames; ++i) channel[i] = clip.samples[i * clip.channels + c];
        }
        this.clips.set(name, buffer);
        return buffer;
    }

    toggleMute() {
        this.muted = !this.muted;
        if (this.output) this.output.gain.value = this.muted ? 0 : 1;
        return this.muted;
    }
}
