// Where the tests find the project, the browser edition's build and the native build.
import { fileURLToPath } from "node:url";
import { join, resolve } from "node:path";

export const root = resolve(fileURLToPath(import.meta.url), "../../../..");
export const webBuild = resolve(process.env.CRUSTOPOLIS_WEB_BUILD ?? join(root, "build-web"));
export const nativeBuild = resolve(process.env.CRUSTOPOLIS_NATIVE_BUILD ?? join(root, "build"));
export const site = join(webBuild, "site");
